#pragma once

#include <QPointer>
#include <QWidget>

// A frame around the control of a window that has the keyboard focus, drawn over the window.
// On windows of dark or coloured backgrounds the style's own marks are faint or missing (a
// list, the page view, a caption-less check box); this one shows on every control alike.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor Colour = QColor(255, 215, 0);
    static constexpr int Width = 2;

    // Marks the focus in `window` from now on.
    static void showIn(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusMark(QWidget* window);
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> followed_;
};

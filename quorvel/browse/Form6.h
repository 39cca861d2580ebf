#pragma once

#include <QMargins>
#include <QWidget>

class QLabel;
class QPushButton;

// The breakdown window: shows one satellite's element lines and their decoded fields as text
// that can be selected and copied, sized around the text each time it becomes the active
// window. "Close" unloads it.
class Form6 : public QWidget
{
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);

    // Shows text (lines ended by CR LF) in the label.
    void setText(const QString& text);

    QLabel* Label1;
    QPushButton* Command1;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();

    bool centred_ = false;
    // The frame the window was last laid out with.
    QMargins laidOutWithFrame_;
};

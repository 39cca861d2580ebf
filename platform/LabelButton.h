#pragma once

#include <QAbstractButton>

// A command drawn as a plain caption, as some windows show theirs. It is a button all the same:
// it takes the keyboard focus and shows it, fires on a click, on Space or Enter and on the access
// key marked with "&" in its text, sits in the Tab order and is announced as a button.
class LabelButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LabelButton(const QString& text, QWidget* parent = nullptr);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return wordWrap_; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;

    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
};

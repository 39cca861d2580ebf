#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines when the button is too narrow for it,
// as long captions in fixed layouts need; text() stays the caption as given.
class WrappingPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrappingPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

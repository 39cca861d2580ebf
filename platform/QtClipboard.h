/*
 * A Clipboard backed by Qt's clipboard, for plain text only.
 */
#pragma once

#include "Clipboard.h"

class QtClipboard : public Clipboard
{
public:
    void setText(const QString& text) override;
    QString text() const override;
};

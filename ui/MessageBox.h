// The one message box of the program: prompts and the information message.
#pragma once

class QString;
class QWidget;

/// Shows text in a modal box captioned with the application's title, without an icon, with one "OK" button that
/// Enter and Escape also press; returns when it is closed.
void ShowMessage(QWidget *parent, const QString &text);

// A drop-down list of fixed items: nothing chosen at start, no free text, each item its plain text at a fixed
// height, at most eight shown at once. The first list built gives the application a style under which lists open
// below their box.
#pragma once

#include <QComboBox>

#include <string>

class TDropDownList : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TDropDownList(QWidget *parent = nullptr);

    int ItemHeight() const { return ItemHeightValue; }
    void SetItemHeight(int height);

    void showPopup() override;

    /// Shows each item in the player's language, keeping its English text, which the rules compare, as its data.
    void SpeakItems();

    /// The English text of the item chosen, or nothing when none is.
    std::string Chosen() const;

private:
    int ItemHeightValue = 16;
};

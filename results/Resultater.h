#pragma once
// The results window: the stored ends of the match database, or the tie-break ends of one match,
// in a grid of twelve columns; it can also empty the whole database, after which a fresh new-match
// form takes over with match number 1.

#include <cstdint>

#include <QString>
#include <QVariantList>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "shell/Language.h"

class Resultater : public platform::FormOf<Resultater> {
public:
    Resultater();

    void Form_Load() override;
    void Form_Activate() override;

    void Les_DataBase();       // every stored end
    void Vis_Resultater_TB();  // the tie-break ends of ValgtKampNr
    void Combo1_Change();
    void Combo1_Click();
    void Command1_Click();  // tie-break listing
    void Command2_Click();  // close
    void Command3_Click();  // every stored end
    void Command4_Click();  // delete all

    platform::Label Label1;            // title of the listing shown
    platform::Grid MSFlexGrid1;        // the stored ends, one row each under the heading row
    platform::CommandButton Command3;  // "Vis  Kampresultater fra database"
    platform::Frame Frame1;            // holds the tie-break choice
    platform::CommandButton Command1;  // "Vis  Kampresultater for TieBreak"
    platform::Label Label2;            // "Velg kamp Nr.:"
    platform::ComboBox Combo1;         // match number for the tie-break listing
    platform::CommandButton Command4;  // "Slett database innehold"
    platform::CommandButton Command2;  // "Lukk Resultater"

    // The match whose tie-break ends the tie-break listing shows.
    int16_t ValgtKampNr = 0;

private:
    // Fills the grid from one query, under the title of its listing. A failed read shows a
    // critical message and leaves the grid as it was.
    void list(const QString& sql, const QVariantList& params, const lang::Row& title);
    void showReadFailure();
    void setMatchNumber(const QString& text);
};

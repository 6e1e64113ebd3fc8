#pragma once
// The new-match form: a child page of the main window on which the operator defines the match
// (game type and class, names, countries, title) before the referee console opens. It proposes
// the match number itself and stays loaded behind the console, which reads its class box Text3.

#include <array>
#include <initializer_list>

#include <QString>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "setup/Classes.h"

class NyttSpill : public platform::FormOf<NyttSpill> {
public:
    NyttSpill();

    void Form_Load() override;
    void Form_Activate() override;

    // Left half: type of game and classes.
    platform::Frame Frame3;
    platform::Label Label1;
    platform::Image Image1, Image2, Image3, Image4;
    platform::Label Label13, Label14, Label15;
    platform::CommandButton Command1, Command2, Command3, Command4, Command16;  // BC1 to BC5
    platform::CommandButton Command6, Command7, Command17;                      // pairs BC3 to BC5
    platform::CommandButton Command9;                                           // team BC1/2
    platform::CommandButton Command10, Command13;                               // "4 min.", "5 min."
    platform::CommandButton Command8;                                           // free game
    platform::CommandButton Command14, Command15;  // timed free game of 20 or 30 minutes
    platform::CommandButton Command5;              // mixed game on or off
    platform::Frame Frame5;
    platform::OptionButton Option1, Option2, Option3, Option4;
    platform::Frame Frame4;
    platform::TextBox Text3;  // the chosen class
    platform::Frame Frame1;
    platform::Label Label7;
    platform::TextBox Text4;
    platform::Label Label8;
    platform::TextBox Text5;

    // Right half: players, countries, match number, title, Next.
    platform::Frame Frame2;
    platform::Label Label6;
    platform::Label Label2;
    platform::Label Label3;
    platform::TextBox Text1;
    platform::Label Label4;
    platform::TextBox Text2;
    platform::SSPanel SSPanel1;
    platform::Image Red_Flag;
    platform::ComboBox Combo1;
    platform::Image Blue_Flag;
    platform::ComboBox Combo2;
    platform::Label Label9;
    platform::TextBox Text6;
    platform::Label Label11;
    platform::Label Label10;
    platform::TextBox Text7;
    platform::Label Label12;
    platform::CommandButton Command11;  // Next
    platform::CommandButton Command12;

    // Names, match number and title.
    void Text1_Change();
    void Text2_Change();
    void Text6_Change();
    void Text7_Change();
    void Command11_Click();

    // Class buttons.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command16_Click();
    void Command6_Click();
    void Command7_Click();
    void Command17_Click();
    void Command9_Click();

    // National classes, free games and the mixed game.
    void Command10_Click();
    void Command13_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command8_Click();
    void Command14_Click();
    void Command15_Click();
    void Command5_Click();

    // Countries.
    void Combo1_Click();
    void Combo2_Click();

private:
    void SjekkKlasse(const QString& klasse);
    void ForeslaaKampNr();
    void NyKampStarter();
    void VelgKlasse(setup::KlasseKnappId id, platform::CommandButton& knapp);
    void VelgGruppe(platform::CommandButton& knapp, const std::array<setup::Rad, 4>& opsjoner,
                    const char* klasse, int16_t tidsValg);
    void VelgOpsjon(int opsjon);
    void VelgTidsstyrtFrispill(platform::CommandButton& knapp, int16_t minutter);
    // The class and group buttons whose colour shows the choice (Command5 is not one of them).
    std::array<platform::CommandButton*, 14> valgKnapper();
    void merkValgt(std::initializer_list<platform::CommandButton*> valgte);

    // Why no match number was proposed at the last activation; empty when one was.
    QString ingenKampNr_;
};

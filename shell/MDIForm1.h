#pragma once
// The main window: the frame of the operator's screen, with the tool bar (New Match, Results, Exit
// and the flag of the language in force) across its top and the new-match form and the referee
// console as pages below it. Its load reads the settings file.

#include "platform/Controls.h"
#include "platform/Form.h"

class MDIForm1 : public platform::FormOf<MDIForm1> {
public:
    MDIForm1();

    platform::SSPanel SSPanel1;        // the tool bar
    platform::CommandButton Command1;  // New Match
    platform::CommandButton Command4;  // Results
    platform::CommandButton Command6;  // Exit
    platform::CommandButton Command2;  // never shown
    platform::CommandButton Command3;  // never shown
    platform::Image Image1;            // flag of Norway
    platform::Image Image2;            // flag of Denmark
    platform::Image Image3;            // flag of the United Kingdom, also for an unknown language
    platform::Image Image4;            // flag of Sweden
    platform::Image Image5;            // flag of Finland

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Command1_Click();
    void Command4_Click();
    void Command6_Click();
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();

private:
    void SkrivInnstillinger();
};

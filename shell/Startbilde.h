#pragma once
// The start screen: the audience picture on the second monitor while no match display is up, with
// the program's name, the logo banner and the flag of the language in force.

#include "platform/Controls.h"
#include "platform/Form.h"

class Startbilde : public platform::FormOf<Startbilde> {
public:
    Startbilde();

    platform::Label Label1;            // first title line
    platform::Label Label2;            // second title line
    platform::Label Label3;            // edition line
    platform::CommandButton Command1;  // close
    platform::Image Image1;            // Norwegian banner
    platform::Image Image10;           // Danish banner
    platform::Image Image8;            // English banner
    platform::Image Image9;            // Swedish banner
    platform::Image Image7;            // Finnish banner
    platform::Image Image2;            // flag of Norway
    platform::Image Image3;            // flag of Denmark
    platform::Image Image4;            // flag of the United Kingdom
    platform::Image Image5;            // flag of Sweden
    platform::Image Image6;            // flag of Finland

    void Form_Load() override;
    void Command1_Click();
};

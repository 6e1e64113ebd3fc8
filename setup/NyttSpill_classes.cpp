// The class buttons, the national classes, the free games and the mixed game of the new-match form.

#include <algorithm>

#include "setup/NyttSpill.h"
#include "setup/Spraak.h"
#include "store/Module1.h"

using setup::KlasseKnappId;

namespace {

// Any choice but the timed free game undoes it, in every language: the console would otherwise
// run an ordinary class on the common clock and without a tie-break.
void avsluttTidsstyrtFrispill() {
    M.FellesKlokkeModus = false;
    M.TieBreakTillatt = true;
}

}  // namespace

std::array<platform::CommandButton*, 14> NyttSpill::valgKnapper() {
    return {&Command1,  &Command2, &Command3, &Command4,  &Command16, &Command6,  &Command7,
            &Command17, &Command9, &Command8, &Command10, &Command13, &Command14, &Command15};
}

// Paints the given selection buttons as chosen and every other one as not chosen.
void NyttSpill::merkValgt(std::initializer_list<platform::CommandButton*> valgte) {
    for (platform::CommandButton* b : valgKnapper())
        b->setBackColor(std::find(valgte.begin(), valgte.end(), b) != valgte.end() ? setup::kValgt
                                                                                   : setup::kIkkeValgt);
}

void NyttSpill::Command1_Click() {
    VelgKlasse(KlasseKnappId::BC1, Command1);
}
void NyttSpill::Command2_Click() {
    VelgKlasse(KlasseKnappId::BC2, Command2);
}
void NyttSpill::Command3_Click() {
    VelgKlasse(KlasseKnappId::BC3, Command3);
}
void NyttSpill::Command4_Click() {
    VelgKlasse(KlasseKnappId::BC4, Command4);
}
void NyttSpill::Command16_Click() {
    VelgKlasse(KlasseKnappId::BC5, Command16);
}
void NyttSpill::Command6_Click() {
    VelgKlasse(KlasseKnappId::ParBC3, Command6);
}
void NyttSpill::Command7_Click() {
    VelgKlasse(KlasseKnappId::ParBC4, Command7);
}
void NyttSpill::Command17_Click() {
    VelgKlasse(KlasseKnappId::ParBC5, Command17);
}
void NyttSpill::Command9_Click() {
    VelgKlasse(KlasseKnappId::LagBC12, Command9);
}

// A class button: a plain pick sets the match's class; in a mixed game it sets the red side's
// class, then the blue side's, in turn.
void NyttSpill::VelgKlasse(KlasseKnappId id, platform::CommandButton& knapp) {
    const setup::KlasseKnapp& k = setup::klasseKnapp(id);
    const lang::Column spraak = lang::current();

    if (lang::hasText(k.ledetekst)) Label2.setCaption(lang::text(k.ledetekst));
    if (k.femMinIAlleSpraak || spraak == lang::Norsk) Command13.setCaption(QStringLiteral("5 min"));
    avsluttTidsstyrtFrispill();

    // A mixed word makes a mixed pick; "Seka" only where the button knows it.
    const bool mixed = M.Klasse == QLatin1String("Mixed") ||
                       (M.Klasse == QLatin1String("Seka") && (k.sekaIAlleSpraak || spraak == lang::Finnish));
    const QString ord = lang::text(k.klasseOrd);
    enum class Plukk { Vanlig, Roed, Blaa } plukk = Plukk::Vanlig;
    if (!mixed) {
        M.Klasse = ord;
        Text3.setText(M.Klasse);
    } else if (M.MixedTilRoed) {
        plukk = Plukk::Roed;
        M.RKlasse = ord;
        Text4.setText(M.RKlasse);
        M.MixedTilRoed = false;
    } else {
        plukk = Plukk::Blaa;
        M.BKlasse = ord;
        Text5.setText(M.BKlasse);
        M.MixedTilRoed = true;
    }

    const setup::Rad& tittel = plukk == Plukk::Roed   ? k.tittelRoed
                               : plukk == Plukk::Blaa ? k.tittelBlaa
                                                      : k.tittel;
    M.AktivKampNavn = lang::text(tittel);
    Text7.setText(M.AktivKampNavn);

    merkValgt({&knapp});
    Frame5.setVisible(false);
    Frame4.setVisible(true);
    M.TidsValg = 0;
}

void NyttSpill::Command10_Click() {
    VelgGruppe(Command10, setup::opsjoner4Min(), "Ind.", 4);
}
void NyttSpill::Command13_Click() {
    VelgGruppe(Command13, setup::opsjoner5Min(), "5_", 5);
}

// "4 min." and "5 min.": the class is picked afterwards from the options.
void NyttSpill::VelgGruppe(platform::CommandButton& knapp, const std::array<setup::Rad, 4>& opsjoner,
                           const char* klasse, int16_t tidsValg) {
    Frame5.setVisible(true);
    Text3.setText(QString());
    M.Klasse = QString::fromLatin1(klasse);
    Frame1.setVisible(false);
    merkValgt({&knapp});
    Command5.setBackColor(setup::kIkkeValgt);
    platform::OptionButton* const alle[] = {&Option1, &Option2, &Option3, &Option4};
    for (platform::OptionButton* o : alle) o->setValue(false);
    avsluttTidsstyrtFrispill();
    M.AktivKampNavn.clear();
    Text7.setText(M.AktivKampNavn);
    for (int i = 0; i < 4; ++i) alle[i]->setCaption(lang::text(opsjoner[i]));
    M.TidsValg = tidsValg;
}

void NyttSpill::Option1_Click() {
    VelgOpsjon(1);
}
void NyttSpill::Option2_Click() {
    VelgOpsjon(2);
}
void NyttSpill::Option3_Click() {
    VelgOpsjon(3);
}
void NyttSpill::Option4_Click() {
    VelgOpsjon(4);
}

void NyttSpill::VelgOpsjon(int opsjon) {
    const QString kode = setup::opsjonsKode(opsjon, M.Klasse, M.Spraak);
    Text3.setText(kode);
    M.Klasse = kode;
    M.AktivKampNavn = QStringLiteral("Boccia ") + kode;
    Text7.setText(M.AktivKampNavn);
}

// "Fri": the free game on one common clock of 60 minutes.
void NyttSpill::Command8_Click() {
    const setup::FriSpill& fri = setup::friSpill();
    M.Klasse = lang::text(fri.klasse);
    Text3.setText(M.Klasse);
    Label2.setCaption(lang::text(fri.ledetekst));
    M.AktivKampNavn = lang::text(fri.tittel);
    Text7.setText(M.AktivKampNavn);
    M.TieBreakTillatt = true;
    merkValgt({&Command8});  // "Mixed" keeps its colour
    Frame5.setVisible(false);
    Frame4.setVisible(true);
    M.FellesKlokkeModus = false;
}

void NyttSpill::Command14_Click() {
    VelgTidsstyrtFrispill(Command14, 20);
}
void NyttSpill::Command15_Click() {
    VelgTidsstyrtFrispill(Command15, 30);
}

// "20 min." and "30 min.": the free game on a common clock of that many minutes, where a draw
// stands.
void NyttSpill::VelgTidsstyrtFrispill(platform::CommandButton& knapp, int16_t minutter) {
    M.Klasse = QStringLiteral("Fri");
    Text3.setText(M.Klasse);
    Frame5.setVisible(false);
    M.FellesKlokkeModus = true;
    M.TieBreakTillatt = false;
    M.TidsValg = minutter;
    if (minutter == 20) {
        merkValgt({&Command8, &knapp});
        Command5.setBackColor(setup::kIkkeValgt);
    } else {
        knapp.setBackColor(setup::kValgt);
        Command8.setBackColor(setup::kValgt);
        Command14.setBackColor(setup::kIkkeValgt);
        Command13.setBackColor(setup::kIkkeValgt);
    }
}

// "Mixed" switches the mixed game on or off, by the class word, not by what the form shows.
void NyttSpill::Command5_Click() {
    if (!setup::erMixedOrd(M.Klasse)) {
        Command5.setBackColor(setup::kValgt);
        M.Klasse = setup::mixedOrd(M.Spraak);
        Text3.setText(M.Klasse);
        Frame1.setVisible(true);
    } else {
        Command5.setBackColor(setup::kMixedAv);
        M.Klasse.clear();
        Text3.setText(M.Klasse);
        Frame1.setVisible(false);
        Text4.setText(QString());
        Text5.setText(QString());
    }
    avsluttTidsstyrtFrispill();
    Frame5.setVisible(false);
    merkValgt({});  // every class button, so no earlier pick looks chosen
}

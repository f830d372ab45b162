// "ABS", current layout:
//   string tag | Boolean DemiJourneeBruteBulletin | Boolean ReglementAbsenceAuto |
//   4 Cardinals: letter and SMS templates of an unknown reason (absence letter, lateness letter,
//   absence SMS, lateness SMS) | Boolean PriseEnCompteCoursCalculDansDJ |
//   Boolean SaisieAbsOuverteAutorisee | Cardinal DureeRetardDefaut |
//   Boolean AutorisationProfASupprimerAbsenceVS | Boolean SaisieAbsDElevesEnStageAutorise |
//   Boolean PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ (True unless the product option
//   allows leaving internships out) | Boolean ConvocationAutomatiqueSurAbsence |
//   Boolean ConvocationDossierVieScolaire | Boolean MesureAbsenteismeSelonNonJustifie |
//   Integer SeuilDJAlerteFamille | Integer SeuilDJAlerteAcademie
// Bases before 21 end after DureeRetardDefaut's following Boolean, bases before 22 after the
// internship Booleans; both get the thresholds 3 and 4.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresAbsenceEleve, TParametresAbsenceEleve)

void TNetParametresAbsenceEleve::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresAbsenceEleve::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteBool(v.DemiJourneeBruteBulletin);
    AFormateur->WriteBool(v.ReglementAbsenceAuto);
    AFormateur->WriteCardinal(v.ModelesMotifInconnu.LettreTypeAbsenceDeMotifInconnu);
    AFormateur->WriteCardinal(v.ModelesMotifInconnu.LettreTypeRetardDeMotifInconnu);
    AFormateur->WriteCardinal(v.ModelesMotifInconnu.SMSTypeAbsenceDeMotifInconnu);
    AFormateur->WriteCardinal(v.ModelesMotifInconnu.SMSTypeRetardDeMotifInconnu);
    AFormateur->WriteBool(v.PriseEnCompteCoursCalculDansDJ);
    AFormateur->WriteBool(v.SaisieAbsOuverteAutorisee);
    AFormateur->WriteCardinal(v.DureeRetardDefaut);
    AFormateur->WriteBool(v.AutorisationProfASupprimerAbsenceVS);
    AFormateur->WriteBool(v.SaisieAbsDElevesEnStageAutorise);
    AFormateur->WriteBool(FParametresBloc->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
    AFormateur->WriteBool(v.ConvocationAutomatiqueSurAbsence);
    AFormateur->WriteBool(v.ConvocationDossierVieScolaire);
    AFormateur->WriteBool(v.MesureAbsenteismeSelonNonJustifie);
    AFormateur->WriteInteger(v.SeuilDJAlerteFamille);
    AFormateur->WriteInteger(v.SeuilDJAlerteAcademie);
}

void TNetParametresAbsenceEleve::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresAbsenceEleve& p = *FParametresBloc;
    p.SetDemiJourneeBruteBulletin(LireBooleen(AFormateur));
    p.SetReglementAbsenceAuto(LireBooleen(AFormateur));
    TypeModelesMotifInconnu modeles;
    modeles.LettreTypeAbsenceDeMotifInconnu = LireCardinal(AFormateur);
    modeles.LettreTypeRetardDeMotifInconnu = LireCardinal(AFormateur);
    modeles.SMSTypeAbsenceDeMotifInconnu = LireCardinal(AFormateur);
    modeles.SMSTypeRetardDeMotifInconnu = LireCardinal(AFormateur);
    p.SetModelesMotifInconnu(modeles);
    p.SetPriseEnCompteCoursCalculDansDJ(LireBooleen(AFormateur));
    p.SetSaisieAbsOuverteAutorisee(LireBooleen(AFormateur));
    p.SetDureeRetardDefaut(LireCardinal(AFormateur));
    p.SetAutorisationProfASupprimerAbsenceVS(LireBooleen(AFormateur));
    const bool avant21 = VersionInferieureA({21});
    if (!avant21) {
        p.SetSaisieAbsDElevesEnStageAutorise(LireBooleen(AFormateur));
        p.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(LireBooleen(AFormateur));
    }
    if (avant21 || VersionInferieureA({22})) {
        p.SetSeuilDJAlerteFamille(3);
        p.SetSeuilDJAlerteAcademie(4);
        return;
    }
    p.SetConvocationAutomatiqueSurAbsence(LireBooleen(AFormateur));
    p.SetConvocationDossierVieScolaire(LireBooleen(AFormateur));
    p.SetMesureAbsenteismeSelonNonJustifie(LireBooleen(AFormateur));
    p.SetSeuilDJAlerteFamille(LireInteger(AFormateur));
    p.SetSeuilDJAlerteAcademie(LireInteger(AFormateur));
}

#include "data/settings/ParametresBrv_AbsenceEleve.h"

#include "data/settings/OptionsBrivel.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresAbsenceEleve)

namespace {
struct TCleModele {
    const char16_t* Cle;
    uint32_t TypeModelesMotifInconnu::*Champ;
};
constexpr TCleModele ClesModeles[] = {
    {u"LTA", &TypeModelesMotifInconnu::LettreTypeAbsenceDeMotifInconnu},
    {u"LTR", &TypeModelesMotifInconnu::LettreTypeRetardDeMotifInconnu},
    {u"STA", &TypeModelesMotifInconnu::SMSTypeAbsenceDeMotifInconnu},
    {u"STR", &TypeModelesMotifInconnu::SMSTypeRetardDeMotifInconnu},
};
} // namespace

bool TParametresAbsenceEleve::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresAbsenceEleve*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresAbsenceEleve::InitialiserValeurs() {
    F = TValeurs();
    F.DemiJourneeBruteBulletin = DemiJourneeBruteBulletinParDefaut;
    F.DureeRetardDefaut = 5;
    F.ConvocationDossierVieScolaire = true;
    F.MesureAbsenteismeSelonNonJustifie = true;
    F.SeuilDJAlerteFamille = 3;
    F.SeuilDJAlerteAcademie = 13;
}

void TParametresAbsenceEleve::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opModelesMotifInconnu: {
        TypeModelesMotifInconnu modeles = F.ModelesMotifInconnu;
        for (const TCleModele& c : ClesModeles) P.TryGetCardinal(c.Cle, modeles.*c.Champ);
        SetModelesMotifInconnu(modeles);
        break;
    }
    case opDureeRetardDefaut:
        SetDureeRetardDefaut(P.GetCardinal(u""));
        break;
    case opSeuilDJAlerteFamille:
        SetSeuilDJAlerteFamille(P.GetInteger(u""));
        break;
    case opSeuilDJAlerteAcademie:
        SetSeuilDJAlerteAcademie(P.GetInteger(u""));
        break;
    case opDemiJourneeBruteBulletin:
        SetDemiJourneeBruteBulletin(P.GetBoolean(u""));
        break;
    case opReglementAbsenceAuto:
        SetReglementAbsenceAuto(P.GetBoolean(u""));
        break;
    case opPriseEnCompteCoursCalculDansDJ:
        SetPriseEnCompteCoursCalculDansDJ(P.GetBoolean(u""));
        break;
    case opSaisieAbsOuverteAutorisee:
        SetSaisieAbsOuverteAutorisee(P.GetBoolean(u""));
        break;
    case opAutorisationProfASupprimerAbsenceVS:
        SetAutorisationProfASupprimerAbsenceVS(P.GetBoolean(u""));
        break;
    case opSaisieAbsDElevesEnStageAutorise:
        SetSaisieAbsDElevesEnStageAutorise(P.GetBoolean(u""));
        break;
    case opPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
        SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(P.GetBoolean(u""));
        break;
    case opConvocationAutomatiqueSurAbsence:
        SetConvocationAutomatiqueSurAbsence(P.GetBoolean(u""));
        break;
    case opConvocationDossierVieScolaire:
        SetConvocationDossierVieScolaire(P.GetBoolean(u""));
        break;
    case opMesureAbsenteismeSelonNonJustifie:
        SetMesureAbsenteismeSelonNonJustifie(P.GetBoolean(u""));
        break;
    default:
        break;
    }
}

bool TParametresAbsenceEleve::GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const {
    return OptionsBrivel().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences
               ? F.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ
               : true;
}

void TParametresAbsenceEleve::SetModelesMotifInconnu(const TypeModelesMotifInconnu& AValeur) {
    std::vector<ComPtr<ICustomParametre>> changes;
    for (const TCleModele& c : ClesModeles)
        if (AValeur.*c.Champ != F.ModelesMotifInconnu.*c.Champ) changes.push_back(ParametreCardinal(AValeur.*c.Champ, c.Cle));
    if (changes.empty()) return;
    AvantModification();
    F.ModelesMotifInconnu = AValeur;
    Publier(opModelesMotifInconnu, changes);
}

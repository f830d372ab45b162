#include "data/settings/ParametresBrv_Brevet.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresBrevet)

bool TParametresBrevet::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresBrevet*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresBrevet::InitialiserValeurs() {
    F = TValeurs();
    F.ArrondiGeneral = Type_Arrondi::DemiPointSuperieur;
    InitialiserSeuilsAffectationMaitrise();
}

void TParametresBrevet::InitialiserSeuilsAffectationMaitrise() {
    F.SeuilsAffectationMaitrise[Aff_Auto_MaitriseA2] = 10 * 256;
    F.SeuilsAffectationMaitrise[Aff_Auto_Avis] = 110 * 256;
}

void TParametresBrevet::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opArrondiGeneral:
        if (const uint32_t v = P.GetCardinal(u""); v <= Type_Arrondi::DixiemePointLePlusProche)
            SetArrondiGeneral(Type_Arrondi::TypeArrondi(v));
        break;
    case opSeuilAffectationMaitrise:
        if (const uint32_t genre = P.GetCardinal(u"GSAM"); genre <= Aff_Auto_Avis)
            SetSeuilAffectationMaitrise(TypeGenreAffectationAuto(genre), P.GetCardinal(u"SAM"));
        break;
    case opMasquerMatiereHistoireDesArts:
        SetMasquerMatiereHistoireDesArts(P.GetBoolean(u""));
        break;
    default:
        break;
    }
}

void TParametresBrevet::SetArrondiGeneral(Type_Arrondi::TypeArrondi AValeur) {
    if (Changer(F.ArrondiGeneral, AValeur)) Publier(opArrondiGeneral, {ParametreCardinal(uint32_t(AValeur))});
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto, uint32_t ASeuil) {
    if (!Changer(F.SeuilsAffectationMaitrise[AGenreAffectationAuto], ASeuil)) return;
    Publier(opSeuilAffectationMaitrise,
            {ParametreCardinal(uint32_t(AGenreAffectationAuto), u"GSAM"), ParametreCardinal(ASeuil, u"SAM")});
}

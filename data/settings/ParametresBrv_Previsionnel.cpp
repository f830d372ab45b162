#include "data/settings/ParametresBrv_Previsionnel.h"

#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresPrevisionnel)

TypeOptionsColService TMethodesOptionsColService::CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsColService ensemble;
    ensemble.Data()[0] = uint8_t(AValeur);
    return ensemble;
}

bool TParametresPrevisionnel::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresPrevisionnel*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresPrevisionnel::InitialiserValeurs() {
    F = TValeurs();
    F.Preferences.Initialiser();
    F.TenirCompteIndisposRepartition = true;
    F.NombreElevesParClasseParDefaut = 30;
    F.NombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opPreferences: {
        TypePreferencesPrev preferences = F.Preferences;
        P.TryGetBoolean(u"CALCLASSE", preferences.CalculParClassePrev);
        uint32_t colonnes = 0;
        if (P.TryGetCardinal(u"COLSMASQ", colonnes))
            preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(colonnes);
        P.TryGetDateTime(u"DATERECUP", preferences.DateDerniereRecup);
        SetPreferences(preferences);
        break;
    }
    case opAffecterServicesSansDiscipline:
        SetAffecterServicesSansDiscipline(P.GetBoolean(u""));
        break;
    case opTenirCompteIndisposRepartition:
        SetTenirCompteIndisposRepartition(P.GetBoolean(u""));
        break;
    case opTotalDGH:
        SetTotalDGH(TypeDuree(P.GetReal(u"")));
        break;
    case opTotalHS:
        SetTotalHS(TypeDuree(P.GetReal(u"")));
        break;
    case opNombreElevesParClasseParDefaut:
        SetNombreElevesParClasseParDefaut(P.GetCardinal(u""));
        break;
    case opNombreElevesParGroupeParDefaut:
        SetNombreElevesParGroupeParDefaut(P.GetCardinal(u""));
        break;
    default:
        break;
    }
}

void TParametresPrevisionnel::SetPreferences(const TypePreferencesPrev& APreferences) {
    std::vector<ComPtr<ICustomParametre>> changes;
    const TypePreferencesPrev& actuel = F.Preferences;
    if (APreferences.CalculParClassePrev != actuel.CalculParClassePrev)
        changes.push_back(ParametreBooleen(APreferences.CalculParClassePrev, u"CALCLASSE"));
    if (!(APreferences.ColsMasquees == actuel.ColsMasquees))
        changes.push_back(ParametreCardinal(TMethodesOptionsColService::EnsembleEnCardinal(APreferences.ColsMasquees),
                                            u"COLSMASQ"));
    if (APreferences.DateDerniereRecup.Valeur != actuel.DateDerniereRecup.Valeur)
        changes.push_back(ParametreDateTime(APreferences.DateDerniereRecup, u"DATERECUP"));
    if (changes.empty()) return;
    AvantModification();
    F.Preferences = APreferences;
    Publier(opPreferences, changes);
}

#include "data/settings/ParametresBrv_Notation.h"

#include "foundation/rtl/Format.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresNotation)

namespace {
String CleAppreciation(TypeGenreAppreciation AGenre) {
    return Format(u"App%d", int32_t(AGenre));
}
} // namespace

bool TParametresNotation::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresNotation*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresNotation::InitialiserValeurs() {
    F = TValeurs();
    F.GenreHyperNoteParDefaut = SurLEtablissement;
    F.EcartHyperNoteHaut = 2;
    F.EcartHyperNoteBas = 2;
    F.AfficherMoyenneGenerale = true;
    F.NotationParDefaut = TypeGenreNotation::Trimestrielle;
    F.BaremeServiceNotation = 20 * 256;
    for (uint32_t& taille : F.TailleMaxAppreciation) taille = 255;
    F.AfficherMoyenneGeneraleSuiviPluriannuel = true;
    F.VerrouValidationsAnneesPrecedentes = true;
    F.VerrouApresNbJours = 1;
}

void TParametresNotation::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opGenreHyperNoteParDefaut:
        if (const uint32_t v = P.GetCardinal(u""); v <= SurLEtablissement) SetGenreHyperNoteParDefaut(TypeGenreHyperNote(v));
        break;
    case opEcartHyperNoteHaut:
        SetEcartHyperNoteHaut(P.GetCardinal(u""));
        break;
    case opEcartHyperNoteBas:
        SetEcartHyperNoteBas(P.GetCardinal(u""));
        break;
    case opAfficherMoyenneGenerale:
        SetAfficherMoyenneGenerale(P.GetBoolean(u""));
        break;
    case opResultatAfficherRegroupement:
        SetResultatAfficherRegroupement(P.GetBoolean(u""));
        break;
    case opNotationParDefaut:
        if (const uint32_t v = P.GetCardinal(u""); v <= uint32_t(TypeGenreNotation::Multiple))
            SetNotationParDefaut(TypeGenreNotation(v));
        break;
    case opBaremeServiceNotation:
        SetBaremeServiceNotation(P.GetCardinal(u""));
        break;
    case opTaillesMaxAppreciation: {
        TypeTaillesMaxAppreciation tailles = F.TailleMaxAppreciation;
        for (const TypeGenreAppreciation genre : TEnumInfo<TypeGenreAppreciation>::Valeurs)
            P.TryGetCardinal(CleAppreciation(genre), tailles[genre]);
        SetTaillesMaxAppreciation(tailles);
        break;
    }
    case opAfficherMoyenneAnnuelleDesServices:
        SetAfficherMoyenneAnnuelleDesServices(P.GetBoolean(u""));
        break;
    case opAfficherMoyenneGeneraleSuiviPluriannuel:
        SetAfficherMoyenneGeneraleSuiviPluriannuel(P.GetBoolean(u""));
        break;
    case opAfficherAbbreviationNiveauDAcquisition:
        SetAfficherAbbreviationNiveauDAcquisition(P.GetBoolean(u""));
        break;
    case opVerrouValidationsAnneesPrecedentes:
        SetVerrouValidationsAnneesPrecedentes(P.GetBoolean(u""));
        break;
    case opVerrouValidationsAnneesEnCours:
        SetVerrouValidationsAnneesEnCours(P.GetBoolean(u""));
        break;
    case opVerrouApresNbJours:
        SetVerrouApresNbJours(P.GetInteger(u""));
        break;
    default:
        break;
    }
}

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur) {
    if (Changer(F.GenreHyperNoteParDefaut, AValeur))
        Publier(opGenreHyperNoteParDefaut, {ParametreCardinal(uint32_t(AValeur))});
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
    if (Changer(F.NotationParDefaut, AValeur)) Publier(opNotationParDefaut, {ParametreCardinal(uint32_t(AValeur))});
}

void TParametresNotation::SetTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles) {
    std::vector<ComPtr<ICustomParametre>> changes;
    for (const TypeGenreAppreciation genre : TEnumInfo<TypeGenreAppreciation>::Valeurs)
        if (ATailles[genre] != F.TailleMaxAppreciation[genre])
            changes.push_back(ParametreCardinal(ATailles[genre], CleAppreciation(genre)));
    if (changes.empty()) return;
    AvantModification();
    F.TailleMaxAppreciation = ATailles;
    Publier(opTaillesMaxAppreciation, changes);
}

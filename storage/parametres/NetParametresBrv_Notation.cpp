// "NOT" (marks), current layout:
//   string tag | Cardinal hyper-mark kind | Cardinal upper gap | Cardinal lower gap |
//   Cardinal default notation | Boolean show the general average | Boolean show the
//   grouping result | Cardinal scale of a marking service | 7 x (canary, Cardinal, canary) the
//   maximum size of each kind of appreciation | Boolean yearly averages of services |
//   Boolean general average across years | Boolean acquisition-level abbreviations |
//   Boolean lock of the previous years' validations | of this year's | Integer lock delay
//   (a stored 0 reads as 1)
// Bases before 12 end after the grouping result, before 21 after the sizes, before 22 after
// the abbreviations; what a layout lacks keeps its value.

#include "data/settings/ParametresBrv_Notation.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresNotation, TParametresNotation)

void TNetParametresNotation::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresNotation::TValeurs& v = FParametresBloc->Valeurs();
    AFormateur->WriteCardinal(uint32_t(v.GenreHyperNoteParDefaut));
    AFormateur->WriteCardinal(v.EcartHyperNoteHaut);
    AFormateur->WriteCardinal(v.EcartHyperNoteBas);
    AFormateur->WriteCardinal(uint32_t(v.NotationParDefaut));
    AFormateur->WriteBool(v.AfficherMoyenneGenerale);
    AFormateur->WriteBool(v.ResultatAfficherRegroupement);
    AFormateur->WriteCardinal(v.BaremeServiceNotation);
    for (int32_t g = GA_Bulletin_Professeur; g <= GA_BilanAnnuel_Generale; ++g) {
        EcrireCanary(AFormateur);
        AFormateur->WriteCardinal(v.TailleMaxAppreciation[TypeGenreAppreciation(g)]);
        EcrireCanary(AFormateur);
    }
    AFormateur->WriteBool(v.AfficherMoyenneAnnuelleDesServices);
    AFormateur->WriteBool(v.AfficherMoyenneGeneraleSuiviPluriannuel);
    AFormateur->WriteBool(v.AfficherAbbreviationNiveauDAcquisition);
    AFormateur->WriteBool(v.VerrouValidationsAnneesPrecedentes);
    AFormateur->WriteBool(v.VerrouValidationsAnneesEnCours);
    AFormateur->WriteInteger(v.VerrouApresNbJours);
}

void TNetParametresNotation::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresNotation& p = *FParametresBloc;
    p.SetGenreHyperNoteParDefaut(TypeGenreHyperNote(uint8_t(LireCardinal(AFormateur))));
    p.SetEcartHyperNoteHaut(LireCardinal(AFormateur));
    p.SetEcartHyperNoteBas(LireCardinal(AFormateur));
    p.SetNotationParDefaut(TypeGenreNotation(uint8_t(LireCardinal(AFormateur))));
    p.SetAfficherMoyenneGenerale(LireBooleen(AFormateur));
    p.SetResultatAfficherRegroupement(LireBooleen(AFormateur));
    if (VersionInferieureA({12})) return;
    p.SetBaremeServiceNotation(LireCardinal(AFormateur));
    TypeTaillesMaxAppreciation tailles{};
    for (int32_t g = GA_Bulletin_Professeur; g <= GA_BilanAnnuel_Generale; ++g) {
        LireCanary(AFormateur);
        tailles[TypeGenreAppreciation(g)] = LireCardinal(AFormateur);
        LireCanary(AFormateur);
    }
    p.SetTaillesMaxAppreciation(tailles);
    if (VersionInferieureA({21})) return;
    p.SetAfficherMoyenneAnnuelleDesServices(LireBooleen(AFormateur));
    p.SetAfficherMoyenneGeneraleSuiviPluriannuel(LireBooleen(AFormateur));
    p.SetAfficherAbbreviationNiveauDAcquisition(LireBooleen(AFormateur));
    if (VersionInferieureA({22})) return;
    p.SetVerrouValidationsAnneesPrecedentes(LireBooleen(AFormateur));
    p.SetVerrouValidationsAnneesEnCours(LireBooleen(AFormateur));
    const int32_t delai = LireInteger(AFormateur);
    p.SetVerrouApresNbJours(delai == 0 ? 1 : delai);
}

// "RESS" (one layout):
//   string tag | Boolean, Boolean prefix parts with the class, with the subject |
//   string FPrefixeStd | string always empty | 8 strings: girls, boys, one third, two thirds,
//   halving, thirds, boys and girls, arbitrary | Boolean FPrefixerPartiesDblAvecClasse |
//   string FSuffixePartiesDbl (all: the naming of parts, at once) | canary |
//   4 bytes the group name pattern as it lies in memory | string its suffix | canary |
//   Real default share of a teacher's time
// Bases before 22 escaped differently: a prefix or suffix ending in "#" or "&" gets "&#" or
// "&&" in place of that last character.

#include "data/settings/ParametresBrv_Ressources.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresRessources, TParametresRessources)

namespace {
void CorrigerFinNommageAvant22(String& ATexte) {
    if (ATexte.empty()) return;
    const char16_t fin = ATexte.back();
    if (fin == u'#' || fin == u'&') ATexte.insert(ATexte.size() - 1, 1, u'&');
}
} // namespace

void TNetParametresRessources::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresRessources::TValeurs& v = FParametresBloc->Valeurs();
    const TypeNommagePartie& n = v.NommagePartie;
    AFormateur->WriteBool(n.FPrefixerAvecClasse);
    AFormateur->WriteBool(n.FPrefixerAvecMatiere);
    AFormateur->WriteString(n.FPrefixeStd);
    AFormateur->WriteString(String());
    for (const String* texte : {&n.FNomPartieFille, &n.FNomPartieGarcon, &n.FNomPartie1Tiers, &n.FNomPartie2Tiers,
                                &n.FPartitionDedoublement, &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles,
                                &n.FPartitionArbitraire})
        AFormateur->WriteString(*texte);
    AFormateur->WriteBool(n.FPrefixerPartiesDblAvecClasse);
    AFormateur->WriteString(n.FSuffixePartiesDbl);
    EcrireCanary(AFormateur);
    static_assert(sizeof(TypePatternNommageGroupe) == 4);
    AFormateur->WriteBuffer(v.NommageGroupe.PatternNom.data(), 4);
    AFormateur->WriteString(v.NommageGroupe.SuffixeNom);
    EcrireCanary(AFormateur);
    AFormateur->WriteReal(v.QuotiteProfesseurParDefaut.FValeur);
}

void TNetParametresRessources::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TypeNommagePartie n;
    n.FPrefixerAvecClasse = LireBooleen(AFormateur);
    n.FPrefixerAvecMatiere = LireBooleen(AFormateur);
    n.FPrefixeStd = LireChaine(AFormateur);
    LireChaine(AFormateur);
    for (String* texte : {&n.FNomPartieFille, &n.FNomPartieGarcon, &n.FNomPartie1Tiers, &n.FNomPartie2Tiers,
                          &n.FPartitionDedoublement, &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles,
                          &n.FPartitionArbitraire})
        *texte = LireChaine(AFormateur);
    n.FPrefixerPartiesDblAvecClasse = LireBooleen(AFormateur);
    n.FSuffixePartiesDbl = LireChaine(AFormateur);
    if (VersionInferieureA({22})) {
        CorrigerFinNommageAvant22(n.FPrefixeStd);
        CorrigerFinNommageAvant22(n.FSuffixePartiesDbl);
    }
    FParametresBloc->SetNommageParties(n);
    LireCanary(AFormateur);
    TypeNommageGroupe groupe;
    uint8_t pattern[4];
    LireOctets(AFormateur, pattern, 4);
    for (size_t i = 0; i < 4; ++i) groupe.PatternNom[i] = TEnumOptionsNomGroupe(pattern[i]);
    groupe.SuffixeNom = LireChaine(AFormateur);
    FParametresBloc->SetNommageGroupes(groupe);
    LireCanary(AFormateur);
    FParametresBloc->SetQuotiteProfesseurParDefaut(TypeDuree(LireReal(AFormateur)));
}

#include "data/settings/ParametresBrv_Ressources.h"

#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TParametresRessources)

namespace {
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_PrefixeStd, u"P")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_NomPartieFille, u"Filles")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_NomPartieGarcon, u"Garçons")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_NomPartie1Tiers, u"1Tiers")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_NomPartie2Tiers, u"2Tiers")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_PartitionDedoublement, u"Dédoublement")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_PartitionUnTiersDeuxTiers, u"UnTiersDeuxTiers")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_PartitionGarconsFilles, u"Fille/Garçon")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_PartitionArbitraire, u"Partition")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_SuffixePartiesDbl, u"P.")
TLX_RESOURCESTRING(ParametresBrv_Ressources, RS_SuffixeNomGroupe, u"Gr.")

// The keys of the naming of class parts, in field order.
struct TCleBooleen {
    const char16_t* Cle;
    bool TypeNommagePartie::*Champ;
};
struct TCleChaine {
    const char16_t* Cle;
    String TypeNommagePartie::*Champ;
};
constexpr TCleBooleen ClesBooleens[] = {
    {u"PrefAvecClasse", &TypeNommagePartie::FPrefixerAvecClasse},
    {u"PrefAvecMatiere", &TypeNommagePartie::FPrefixerAvecMatiere},
    {u"PrefPartiesDblAvecClasse", &TypeNommagePartie::FPrefixerPartiesDblAvecClasse},
};
constexpr TCleChaine ClesChaines[] = {
    {u"PrefStd", &TypeNommagePartie::FPrefixeStd},
    {u"NomPartFille", &TypeNommagePartie::FNomPartieFille},
    {u"NomPartGars", &TypeNommagePartie::FNomPartieGarcon},
    {u"NomPart1Tiers", &TypeNommagePartie::FNomPartie1Tiers},
    {u"NomPart2Tiers", &TypeNommagePartie::FNomPartie2Tiers},
    {u"PartitionDed", &TypeNommagePartie::FPartitionDedoublement},
    {u"PartitionUnTiers2Tiers", &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {u"PartitionGarsFilles", &TypeNommagePartie::FPartitionGarconsFilles},
    {u"PartitionArb", &TypeNommagePartie::FPartitionArbitraire},
    {u"PrefSuffPartiesDebl", &TypeNommagePartie::FSuffixePartiesDbl},
};
} // namespace

uint32_t TParametresRessources::PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
    uint32_t valeur = 0;
    for (size_t i = 0; i < 4; ++i) valeur |= uint32_t(APattern[i]) << (8 * i);
    return valeur;
}

TypePatternNommageGroupe TParametresRessources::CardinalEnPattern(uint32_t AValeur) {
    TypePatternNommageGroupe pattern{};
    for (size_t i = 0; i < 4; ++i) pattern[i] = TEnumOptionsNomGroupe(uint8_t(AValeur >> (8 * i)));
    return pattern;
}

bool TParametresRessources::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresRessources*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresRessources::InitialiserValeurs() {
    TypeNommagePartie& p = F.NommagePartie;
    p.FPrefixerAvecClasse = true;
    p.FPrefixerAvecMatiere = true;
    p.FPrefixeStd = String(RS_PrefixeStd) + u"&#";
    p.FNomPartieFille = RS_NomPartieFille;
    p.FNomPartieGarcon = RS_NomPartieGarcon;
    p.FNomPartie1Tiers = RS_NomPartie1Tiers;
    p.FNomPartie2Tiers = RS_NomPartie2Tiers;
    p.FPartitionDedoublement = RS_PartitionDedoublement;
    p.FPartitionUnTiersDeuxTiers = RS_PartitionUnTiersDeuxTiers;
    p.FPartitionGarconsFilles = RS_PartitionGarconsFilles;
    p.FPartitionArbitraire = RS_PartitionArbitraire;
    p.FPrefixerPartiesDblAvecClasse = true;
    p.FSuffixePartiesDbl = String(RS_SuffixePartiesDbl) + u"&#";
    F.NommageGroupe.PatternNom = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
    F.NommageGroupe.SuffixeNom = RS_SuffixeNomGroupe;
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    F.QuotiteProfesseurParDefaut = pays.QuotiteProfesseurParDefautDef;
}

void TParametresRessources::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opNommageParties: {
        TypeNommagePartie nommage = F.NommagePartie;
        for (const TCleBooleen& c : ClesBooleens) P.TryGetBoolean(c.Cle, nommage.*c.Champ);
        for (const TCleChaine& c : ClesChaines) P.TryGetChaine(c.Cle, nommage.*c.Champ);
        SetNommageParties(nommage);
        break;
    }
    case opNommageGroupes: {
        TypeNommageGroupe nommage = F.NommageGroupe;
        uint32_t pattern = 0;
        if (P.TryGetCardinal(u"PatternNom", pattern)) nommage.PatternNom = CardinalEnPattern(pattern);
        P.TryGetChaine(u"SuffixeNom", nommage.SuffixeNom);
        SetNommageGroupes(nommage);
        break;
    }
    case opQuotiteProfesseurParDefaut:
        SetQuotiteProfesseurParDefaut(TypeDuree(P.GetReal(u"")));
        break;
    default:
        break;
    }
}

void TParametresRessources::SetNommageParties(const TypeNommagePartie& ANommage) {
    // The keys in the order of the fields.
    std::vector<ComPtr<ICustomParametre>> changes;
    const TypeNommagePartie& actuel = F.NommagePartie;
    for (size_t i = 0; i < 2; ++i)
        if (ANommage.*ClesBooleens[i].Champ != actuel.*ClesBooleens[i].Champ)
            changes.push_back(ParametreBooleen(ANommage.*ClesBooleens[i].Champ, ClesBooleens[i].Cle));
    for (size_t i = 0; i < 9; ++i)
        if (ANommage.*ClesChaines[i].Champ != actuel.*ClesChaines[i].Champ)
            changes.push_back(ParametreString(ANommage.*ClesChaines[i].Champ, ClesChaines[i].Cle));
    if (ANommage.*ClesBooleens[2].Champ != actuel.*ClesBooleens[2].Champ)
        changes.push_back(ParametreBooleen(ANommage.*ClesBooleens[2].Champ, ClesBooleens[2].Cle));
    if (ANommage.*ClesChaines[9].Champ != actuel.*ClesChaines[9].Champ)
        changes.push_back(ParametreString(ANommage.*ClesChaines[9].Champ, ClesChaines[9].Cle));
    if (changes.empty()) return;
    AvantModification();
    F.NommagePartie = ANommage;
    Publier(opNommageParties, changes);
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& ANommage) {
    std::vector<ComPtr<ICustomParametre>> changes;
    if (ANommage.PatternNom != F.NommageGroupe.PatternNom)
        changes.push_back(ParametreCardinal(PatternEnCardinal(ANommage.PatternNom), u"PatternNom"));
    if (ANommage.SuffixeNom != F.NommageGroupe.SuffixeNom)
        changes.push_back(ParametreString(ANommage.SuffixeNom, u"SuffixeNom"));
    if (changes.empty()) return;
    AvantModification();
    F.NommageGroupe = ANommage;
    Publier(opNommageGroupes, changes);
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(TypeDuree AValeur) {
    ModifierDuree(opQuotiteProfesseurParDefaut, F.QuotiteProfesseurParDefaut, AValeur);
}

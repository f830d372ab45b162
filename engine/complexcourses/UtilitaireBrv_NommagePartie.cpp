#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(ENommagePartie)

namespace {

// Readable by class name from a reply.
struct TDeclarationENommagePartie {
    TDeclarationENommagePartie() { ENommagePartie::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationENommagePartie;

constexpr StringView CMarqueurNumero = u"&#";
constexpr StringView CMarqueurLettre = u"&&";
constexpr int32_t CEssaisNomMax = 1000;

bool TermineePar(StringView AChaine, StringView AFin) {
    return AChaine.size() >= AFin.size() && AChaine.substr(AChaine.size() - AFin.size()) == AFin;
}

const TypeNommagePartie& Nommage(TBaseXiBrv* ABase) {
    return ABase->ParametresRessources()->NommagePartie();
}

} // namespace

TypeFragment Fragment(const String& AStr, int32_t AMin, int32_t APriorite) {
    return TypeFragment{AStr, AMin, APriorite};
}

String AssemblerFragments(int32_t AMax, std::span<const TypeFragment> AFragments) {
    const std::span<const TypeFragment> fragments = AFragments;
    std::vector<int64_t> longueurs;
    int64_t exces = -int64_t(AMax);
    int32_t prioriteMax = -1;
    for (const TypeFragment& f : fragments) {
        longueurs.push_back(int64_t(f.Str.size()));
        exces += int64_t(f.Str.size());
        prioriteMax = std::max(prioriteMax, f.PrioriteTroncage);
    }
    for (int32_t p = 0; p <= prioriteMax && exces > 0; ++p) {
        size_t i = fragments.size();
        for (size_t k = 0; k < fragments.size(); ++k)
            if (fragments[k].PrioriteTroncage == p) i = k;
        if (i == fragments.size()) continue;
        // A fragment already at or below its minimum gives nothing: counting the difference
        // the other way would make the next fragments lose more than the excess.
        const int64_t cedable = std::max<int64_t>(0, longueurs[i] - fragments[i].Min);
        const int64_t cede = std::min(cedable, exces);
        longueurs[i] -= cede;
        exces -= cede;
    }
    String resultat;
    for (size_t i = 0; i < fragments.size(); ++i) resultat += fragments[i].Str.substr(0, size_t(longueurs[i]));
    return resultat;
}

void DecouperPrefixe(const String& APattern, TypeFragment& ATexte, TypeFragment& AMarqueur) {
    for (StringView marqueur : {CMarqueurNumero, CMarqueurLettre}) {
        if (TermineePar(APattern, marqueur)) {
            ATexte = Fragment(APattern.substr(0, APattern.size() - marqueur.size()), 1, 3);
            AMarqueur = Fragment(String(marqueur), -1, -1);
            return;
        }
    }
    ATexte = Fragment(APattern, 1, 3);
    AMarqueur = Fragment(String(), -1, -1);
}

String CodeMatiere(TBaseXiBrv* ABase, uint32_t AMatiere) {
    TypeMatiere m;
    if (AMatiere == 0 || !ABase->XiMatiere()->TryLireArticle(AMatiere, m)) return {};
    return m.Code.empty() ? m.Libelle.substr(0, 6) : m.Code;
}

String LibelleCourtMatiere(TBaseXiBrv* ABase, uint32_t AMatiere) {
    TypeMatiere m;
    if (AMatiere == 0 || !ABase->XiMatiere()->TryLireArticle(AMatiere, m)) return {};
    return m.Libelle.substr(0, 6);
}

void PrefixePartie(TBaseXiBrv* ABase, uint32_t AClasse, int32_t AGenre, uint32_t AMatiere, bool AUtiliserLibelle,
                   const String& ANomPartition, String& APrefixe) {
    APrefixe.clear();
    const TypeNommagePartie& nommage = Nommage(ABase);
    const bool moitie = AGenre == CGenrePartieDedoublement || AGenre == CGenrePartieGarconsFilles;
    if (!moitie && AGenre != CGenrePartieMatiere && AGenre != CGenrePartieSansMatiere) return;

    String nomClasse;
    if (moitie ? nommage.FPrefixerPartiesDblAvecClasse : nommage.FPrefixerAvecClasse) {
        TypeClasse c;
        if (ABase->XiClasse()->TryLireArticle(AClasse, c)) nomClasse = c.Nom;
    }
    const TypeFragment classe = nomClasse.empty() ? Fragment(String(), 0, -1) : Fragment(nomClasse, 2, 1);
    TypeFragment texte, marqueur;
    DecouperPrefixe(moitie ? nommage.FSuffixePartiesDbl : nommage.FPrefixeStd, texte, marqueur);

    if (!moitie && nommage.FPrefixerAvecMatiere) {
        String milieu;
        if (AGenre == CGenrePartieMatiere)
            milieu = AUtiliserLibelle ? LibelleCourtMatiere(ABase, AMatiere) : CodeMatiere(ABase, AMatiere);
        else
            milieu = ANomPartition;
        APrefixe = AssemblerFragments(CLongueurMaxNomPartie, {classe, Fragment(milieu, 2, 2), texte, marqueur});
    } else {
        APrefixe = AssemblerFragments(CLongueurMaxNomPartie, {classe, texte, marqueur});
    }
}

void SuffixerNom(String& ABase, int32_t ANumero, bool ANumerique, int32_t ALongueurMax, String& ANom) {
    if (ANumero == 1) ABase += u"_";
    String suffixe;
    if (ANumero != -1) suffixe = ANumerique ? IntToStr(ANumero) : String(1, char16_t(64 + ANumero));
    if (int64_t(suffixe.size()) > ALongueurMax)
        throw ENommagePartie(u"Pas assez de place pour désambiguïser un nom");
    ANom = ABase.substr(0, size_t(ALongueurMax - int64_t(suffixe.size()))) + suffixe;
}

void NomPartieUnique(TBaseXiBrv* ABase, const String& APrefixe, uint32_t APartition, String& ANom) {
    String base;
    bool numerique = true;
    int32_t compteur = 1;
    if (APrefixe.empty()) {
        base = u"_";
        ANom = u"_1";
    } else if (TermineePar(APrefixe, CMarqueurNumero)) {
        base = APrefixe.substr(0, APrefixe.size() - CMarqueurNumero.size());
        ANom = base + u"1";
    } else if (TermineePar(APrefixe, CMarqueurLettre)) {
        base = APrefixe.substr(0, APrefixe.size() - CMarqueurLettre.size());
        ANom = base + u"A";
        numerique = false;
    } else {
        base = APrefixe;
        ANom = APrefixe;
        compteur = 0;
    }
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    while (parties->ChercherParNom(APartition, ANom) != 0) {
        if (++compteur > CEssaisNomMax) throw ENommagePartie(u"Impossibilite répétée de créer des parties");
        SuffixerNom(base, compteur, numerique, CLongueurMaxNomPartie, ANom);
    }
}

TypeGenreGenerationAutomatiquePartie GenreGenerationDeNomPartition(TBaseXiBrv* ABase, const String& ANom) {
    const TypeNommagePartie& nommage = Nommage(ABase);
    if (AnsiSameText(ANom, nommage.FPartitionDedoublement)) return GAPDedoublement;
    if (AnsiSameText(ANom, nommage.FPartitionUnTiersDeuxTiers)) return GAPUnTiersDeuxTiers;
    if (AnsiSameText(ANom, nommage.FPartitionGarconsFilles)) return GAPFillesGarcons;
    return GAPAutre;
}

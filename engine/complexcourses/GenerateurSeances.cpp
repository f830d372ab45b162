#include "engine/complexcourses/GenerateurSeances.h"

#include "declarations/ErreursServicesCours.h"
#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace {

constexpr int32_t CEssaisNomPartieMax = 1000;

bool GenerateurSeancesTermineePar(const String& AChaine, StringView AFin) {
    return AChaine.size() >= AFin.size() && StringView(AChaine).substr(AChaine.size() - AFin.size()) == AFin;
}

TypeGenrePeriode SemaineAOuB(bool AA) {
    return AA ? SemaineA : SemaineB;
}

// Mode 2, and mode 6 with several teachers and pupils: two sessions per teacher (or group),
// the groups swapping between weeks A and B.
void DisposerQuinzaines(int32_t ANombre, uint32_t ADuree, std::vector<TypeSeanceGeneree>& ASeances) {
    for (int32_t b = 0; b < 2 * ANombre; ++b)
        ASeances.push_back({b / 2, b < 2 ? b : 3 - b, SemaineAOuB(b % 2 == 0), 0, ADuree});
}

} // namespace

std::vector<TypeSeanceGeneree> DisposerSeances(TypeModeRepartitionCours AMode, uint32_t ADuree,
                                               TypeGenrePeriode APeriode, int32_t ANbPrecisionsProf,
                                               int32_t ANbPrecisionsGroupe, int32_t ANbRessEleves) {
    std::vector<TypeSeanceGeneree> s;
    const uint32_t D = ADuree;
    const int32_t nP = ANbPrecisionsProf, nG = ANbPrecisionsGroupe;
    switch (AMode) {
    case rModeRepartitionQuelconque:
        break;
    case rModeRepartitionStd:
    case rModeRepartitionStdPermutable:
        for (int32_t i = 0; i < (nP == 1 ? 1 : nG); ++i) s.push_back({i, i, APeriode, 0, D});
        break;
    case rModeRepartitionQuinzaines:
        DisposerQuinzaines(nP, D, s);
        break;
    case rModeRepartitionAlternance:
        if (nP == 1) {
            s.push_back({0, 0, APeriode, 0, D / 2});
            s.push_back({0, 1, APeriode, D / 2, D - D / 2});
            break;
        }
        for (int32_t i = 0; i < nG * nG; ++i) {
            const int32_t k = i % nG;
            uint32_t debut = 0, longueur = D / uint32_t(nG);
            if (k != 0) {
                debut = s.back().PlaceRelative + s.back().Duree;
                longueur = (D - std::min(D, debut)) / uint32_t(nG - k);
            }
            s.push_back({i / nG, (i / nG + k) % nG, APeriode, debut, longueur});
        }
        break;
    case rModeRepartitionAlternanceQuinzaines:
        for (int32_t i = 0; i < 8; ++i) {
            const bool premier = i == 0 || i == 3 || i == 5 || i == 6;
            const bool pair = i % 2 == 0;
            s.push_back({i / 4, premier ? 0 : 1, SemaineAOuB((i / 2) % 2 == 0), pair ? 0 : D / 2,
                         pair ? D / 2 : D - D / 2});
        }
        break;
    case rModeRepartitionQuinzainesClasses:
        if (nP == 1) {
            for (int32_t i = 0; i < 2; ++i)
                s.push_back({0, ANbRessEleves > 1 ? i : 0, SemaineAOuB(i == 0), 0, D});
        } else if (ANbRessEleves > 1) {
            DisposerQuinzaines(nG, D, s);
        } else {
            for (int32_t i = 0; i < 2; ++i) s.push_back({i, 0, SemaineAOuB(i == 0), 0, D});
        }
        break;
    }
    return s;
}

bool VerifierRepartition(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo) {
    const int32_t nP = AInfo.GetNbPrecisionsProf(), nG = AInfo.GetNbGroupesDePrecisions();
    const TypeModeRepartitionCours mode = AInfo.FVal.FMode;
    // The positions of the layout depend on the counts alone: checked before the father is read.
    if (nP > 0 && nG > 0) {
        if ((mode == rModeRepartitionQuinzaines || mode == rModeRepartitionQuinzainesClasses) && nP > 2)
            throw ERepartitionCoursComplexe(u"Ce mode de répartition n'admet pas plus de deux professeurs.");
        for (const TypeSeanceGeneree& s :
             DisposerSeances(mode, 0, SemaineAB, nP, nG, AInfo.GetNbRessEleves()))
            if (s.IPrecProf < 0 || s.IPrecProf >= nP || s.IPrecGroupe < 0 || s.IPrecGroupe >= nG)
                throw ERepartitionCoursComplexe(Format(u"Les précisions envoyées ne suffisent pas à ce mode "
                                                       u"de répartition (%d professeurs, %d groupes).",
                                                       {nP, nG}));
    }
    return VerifierInfoGeneration(ABase, AInfo);
}

String DesambiguiserNom(String& ABase, int32_t ANumero, bool ANumerique, int32_t ALongueurMax) {
    String nom;
    try {
        SuffixerNom(ABase, ANumero, ANumerique, ALongueurMax, nom);
    } catch (ENommagePartie& e) {
        throw ENommageRessource(e.Message());
    }
    return nom;
}

String NommerPartition(TBaseXiBrv* ABase, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre) {
    String prefixe;
    PrefixePartie(ABase, AClasse,
                  AGenre == GAPFillesGarcons ? CGenrePartieGarconsFilles : CGenrePartieDedoublement, 0, false,
                  String(), prefixe);
    return prefixe;
}

String NommerPartie(TBaseXiBrv* ABase, const String& APrefixe, uint32_t AClasse) {
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    const std::vector<uint32_t> deLaClasse = parties->NumerosPartiesDeLaClasse(AClasse);
    auto pris = [&](const String& ANom) {
        for (uint32_t p : deLaClasse)
            if (AnsiSameText(parties->GetArticle(p, 2)->Contenu().Nom, ANom)) return true;
        return false;
    };
    String base = APrefixe, nom = APrefixe;
    bool numerique = true;
    int32_t compteur = 0;
    if (GenerateurSeancesTermineePar(APrefixe, u"&#") || GenerateurSeancesTermineePar(APrefixe, u"&&")) {
        numerique = GenerateurSeancesTermineePar(APrefixe, u"&#");
        base = APrefixe.substr(0, APrefixe.size() - 2);
        nom = base + (numerique ? u"1" : u"A");
        compteur = 1;
    } else if (APrefixe.empty()) {
        base = u"_";
        nom = u"_1";
        compteur = 1;
    }
    nom = nom.substr(0, size_t(CLongueurMaxNomPartie));
    while (pris(nom)) {
        if (++compteur > CEssaisNomPartieMax)
            throw ENommageRessource(u"Impossibilite répétée de créer des parties");
        nom = DesambiguiserNom(base, compteur, numerique, CLongueurMaxNomPartie);
    }
    return nom;
}

bool ExistePartieNonAutomatiqueDansFils(TBaseXiBrv* ABase, uint32_t APere) {
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    for (uint32_t fils : ABase->XiCours()->NumerosCoursFils(APere)) {
        const TypeTableauDeRessources r =
            ABase->XiRelationCoursRessource()->RessourcesDuCours(fils, CDomainePlein, true, true);
        for (uint32_t p : r[PartieDivision]) {
            const TypeGenreGenerationAutomatiquePartie g =
                parties->GetArticle(p, 2)->Contenu().GenerationAutomatique;
            if (g != GAPDedoublement && g != GAPUnTiersDeuxTiers && g != GAPFillesGarcons) return true;
        }
    }
    return false;
}

#include "engine/complexcourses/FactNomGroupes.h"

#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

namespace {

TLX_RESOURCESTRING(FactNomGroupes, RS_LettreCommuneGroupesMultiNiveaux, u"M")

bool FactNomCommencePar(const String& AChaine, const String& ADebut) {
    return AChaine.size() >= ADebut.size() &&
           AnsiSameText(StringView(AChaine).substr(0, ADebut.size()), ADebut);
}

} // namespace

String TFactNomGroupes::ProposerNomGroupe(TBaseXiBrv* ABase, const TypeTableauDeRessources& ARessources,
                                          const String& ACodeMatiere) {
    FBase = ABase;
    FRessources = ARessources;
    TRequetesVisuRessource* visu = ABase->RequetesVisuRessource();
    const TypeEnsembleCardinal& classes = FRessources[Classe];
    const TypeEnsembleCardinal& parties = FRessources[PartieDivision];
    String nom;
    if (classes.Count() == 1 && parties.Count() == 0) {
        nom = AssemblerFragments(CLongueurMaxNomGroupe, {Fragment(visu->NomClasse(*classes.begin()), 2, 1)});
    } else if (classes.Count() == 0 && parties.Count() == 1) {
        const uint32_t partie = *parties.begin();
        const String nomPartie = visu->LibellePartieDeClasse(partie, 0, false);
        const String nomClasse = visu->NomClasse(ABase->XiPartieDeClasse()->GetNumeroClasse(partie));
        nom = nomPartie;
        if (!FactNomCommencePar(nomPartie, nomClasse))
            nom =
                AssemblerFragments(CLongueurMaxNomGroupe, {Fragment(nomClasse, 2, 1), Fragment(u"_", -1, -1),
                                                           Fragment(nomPartie, 2, 2)});
    } else {
        FStrCodeMatiere = ACodeMatiere;
        nom = NomParPattern();
    }
    if (nom.empty()) nom = u"_";
    return AnsiUpperCase(nom);
}

std::vector<uint32_t> TFactNomGroupes::ClassesConcernees() const {
    std::vector<uint32_t> classes;
    for (uint32_t c : FRessources[Classe]) classes.push_back(c);
    for (uint32_t p : FRessources[PartieDivision])
        classes.push_back(FBase->XiPartieDeClasse()->GetNumeroClasse(p));
    return classes;
}

String TFactNomGroupes::LettreCommune(const std::vector<String>& ANoms) const {
    String lettre;
    for (const String& n : ANoms) {
        if (n.empty()) continue;
        if (lettre.empty())
            lettre = n.substr(0, 1);
        else if (n[0] != lettre[0])
            return FChaineCommuneParDefaut;
    }
    return lettre.empty() ? FChaineCommuneParDefaut : lettre;
}

String TFactNomGroupes::NomParPattern() {
    FChaineCommuneParDefaut = String(RS_LettreCommuneGroupesMultiNiveaux).substr(0, 1);
    const TypeNommageGroupe& nommage = FBase->ParametresRessources()->NommageGroupe();
    FPattern = nommage.PatternNom;
    FSansMatiere = FRessources[Classe].Count() == 0;
    for (uint32_t p : FRessources[PartieDivision]) {
        const TypeGenreGenerationAutomatiquePartie g =
            FBase->XiPartieDeClasse()->GetArticle(p, 2)->Contenu().GenerationAutomatique;
        if (g != GAPDedoublement && g != GAPFillesGarcons) FSansMatiere = false;
    }

    TRequetesVisuRessource* visu = FBase->RequetesVisuRessource();
    const std::vector<uint32_t> classes = ClassesConcernees();
    std::vector<TypeFragment> fragments;
    for (TEnumOptionsNomGroupe element : FPattern) {
        switch (element) {
        case eongVide:
            fragments.push_back(Fragment(String(), -1, -1));
            break;
        case eongNiveau: {
            std::vector<String> noms;
            for (uint32_t c : classes) noms.push_back(visu->NomNiveauClasse(c));
            fragments.push_back(Fragment(LettreCommune(noms), 1, -1));
            break;
        }
        case eongClasse: {
            std::vector<String> noms;
            for (uint32_t c : classes) noms.push_back(visu->NomClasse(c));
            fragments.push_back(Fragment(LettreCommune(noms), 2, 1));
            break;
        }
        case eongCodeMatiere:
            fragments.push_back(Fragment(FSansMatiere ? String() : FStrCodeMatiere, 2, 3));
            break;
        case eongSuff:
            fragments.push_back(Fragment(nommage.SuffixeNom, 1, 4));
            break;
        case eongNumABC:
            fragments.push_back(Fragment(u"&&", -1, -1));
            break;
        case eongNum123:
            fragments.push_back(Fragment(u"&#", -1, -1));
            break;
        case eongNumParClasse: {
            std::vector<String> suffixes;
            for (uint32_t c : classes) {
                TypeClasse classe;
                if (FBase->XiClasse()->TryLireArticle(c, classe))
                    suffixes.push_back(classe.SuffixePourGroupe);
            }
            std::sort(suffixes.begin(), suffixes.end());
            String tout;
            for (const String& s : suffixes) tout += s;
            fragments.push_back(Fragment(tout, 2, 2));
            break;
        }
        }
    }
    return AssemblerFragments(CLongueurMaxNomGroupe, std::span<const TypeFragment>(fragments));
}

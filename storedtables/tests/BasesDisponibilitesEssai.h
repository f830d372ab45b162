#pragma once
// The previous school years, the constraints between subjects of a class, the availabilities,
// the journeys between sites and the priorities of resources in room groups: a base that holds
// each (rows named after deleted ones, so that numbers and idents differ once read back), and an
// older base of this product before 16 holding them in its layouts. Shared by their test, the
// whole-base test and the fuzz targets of base files and stored tables, whose seeds they are.

#include "storedtables/tables/NetTableBrv_AnneePrecedente.h"
#include "storedtables/tables/NetTableBrv_ContrainteMatiereClasse.h"
#include "storedtables/tables/NetTableBrv_Disponibilite.h"
#include "storedtables/tables/NetTableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "storedtables/tables/NetTableBrv_TrajetSite.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <vector>

namespace disponibilites_essai {

// What a base filled by RemplirDisponibilitesEssai holds, by article number.
struct TypeDisponibilitesEssai {
    uint32_t Classe = 0, Matiere1 = 0, Matiere2 = 0, Professeur = 0, Cours = 0, Salle = 0, Groupe = 0;
    uint32_t SiteA = 0, SiteB = 0;
};

inline uint32_t SalleEssai(TBaseXiBrvEssai& B, const String& ANom) {
    TypeSalle salle;
    B.XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = ANom;
    salle.NumeroSite = B.XiSite()->NumeroSitePrincipal();
    return B.XiSalle()->CreerArticle(salle);
}

inline uint32_t SiteEssai(TBaseXiBrvEssai& B, const String& ANom) {
    TypeSite site{0, OCS_Utilisateur, ANom, 0x204060};
    return B.XiSite()->CreerArticle(site);
}

// Two previous years; a class with two subject constraints, one of every class; an availability
// of each kind of article; journeys both ways between two sites; a teacher's and a class's
// priority in a room group.
inline TypeDisponibilitesEssai RemplirDisponibilitesEssai(TBaseXiBrvEssai& B) {
    TypeDisponibilitesEssai r;
    TXiAnneePrecedente& annees = *B.XiAnneePrecedente();
    TypeAnneePrecedente annee{0, u"2023-2024", EncodeDate(2023, 9, 4), EncodeDate(2024, 7, 5)};
    annees.Supprimer(annees.CreerArticle(annee));
    annee = {0, u"2024-2025", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4)};
    annees.CreerArticle(annee);
    annee = {0, u"Année 2025", EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3)};
    annees.CreerArticle(annee);

    B.XiClasse()->Supprimer(liens_essai::ClasseLiens(B, u"Partie"));
    r.Classe = liens_essai::ClasseLiens(B, u"5D");
    B.XiMatiere()->Supprimer(liens_essai::MatiereLiens(B, u"OLD"));
    r.Matiere1 = liens_essai::MatiereLiens(B, u"MATD");
    r.Matiere2 = liens_essai::MatiereLiens(B, u"PHYD");
    r.Professeur = liens_essai::ProfesseurLiens(B, u"Hopper");
    r.Cours = conseils_essai::Cours(B, true, false);
    B.XiSalle()->Supprimer(SalleEssai(B, u"Fermée"));
    r.Salle = SalleEssai(B, u"D12");
    r.Groupe = SalleEssai(B, u"Laboratoires");
    B.XiSite()->Supprimer(SiteEssai(B, u"Ancien site"));
    r.SiteA = SiteEssai(B, u"Centre");
    r.SiteB = SiteEssai(B, u"Stade");

    TXiContrainteMatiereClasse& contraintes = *B.XiContrainteMatiereClasse();
    TypeContrainteMatiereClasse contrainte;
    contraintes.RemplirArticleDefaut(contrainte);
    contrainte.NumeroClasse = r.Classe;
    contrainte.NumeroMatiere1 = r.Matiere1;
    contrainte.NumeroMatiere2 = r.Matiere2;
    contrainte.Incompatibilite = SuccessionImposee;
    contrainte.GenreSuccessionImposee = gsiJplus1;
    contraintes.CreerArticle(contrainte);
    contraintes.RemplirArticleDefaut(contrainte);
    contrainte.NumeroMatiere1 = r.Matiere2;
    contrainte.NumeroMatiere2 = r.Matiere1;
    contrainte.Incompatibilite = MaxHJournee;
    contrainte.MaxHeures = 3;
    contraintes.CreerArticle(contrainte);

    TXiDisponibilite& disponibilites = *B.XiDisponibilite();
    struct Ligne {
        TypeGenreArticleDispo Genre;
        uint32_t Article;
        TypeGenreDisponibilite Disponibilite;
    };
    for (const Ligne& l : {Ligne{GA_Professeur, r.Professeur, GD_IndisponibiliteDure},
                           Ligne{GA_Classe, r.Classe, GD_IndisponibiliteSouple}, Ligne{GA_Salle, r.Salle, GD_Voeu},
                           Ligne{GA_Cours, r.Cours, GD_Priorite2}}) {
        TypeDisponibilite d{0, l.Genre, l.Article, 10, 15, l.Disponibilite, {}};
        d.DomaineDisponibilite.AjouterIntervalle(1, 20);
        disponibilites.CreerArticle(d);
    }

    TypeTrajetSite trajet{0, r.SiteA, r.SiteB, TypeDuree(0.25)};
    B.XiTrajetSite()->CreerArticle(trajet);
    trajet = {0, r.SiteB, r.SiteA, TypeDuree(0.5)};
    B.XiTrajetSite()->CreerArticle(trajet);

    TXiPrioriteRessourceGroupeDeSalles& priorites = *B.XiPrioriteRessourceGroupeDeSalles();
    TypePrioriteRessourceGroupeDeSalles priorite{0, r.Groupe, r.Professeur, Professeur, 2};
    priorites.CreerArticle(priorite);
    priorite = {0, r.Groupe, r.Classe, Classe, 1};
    priorites.CreerArticle(priorite);
    return r;
}

} // namespace disponibilites_essai

namespace anciennes_essai {

// This product at 15 (no canaries): a subject constraint without its imposed succession, an
// availability, a journey and a priority, naming rows of ident 1 that the base does not hold.
inline std::vector<TypeBaseAncienne> BasesDisponibilitesAnciennes() {
    using stockees_essai::Section;
    TypeBaseAncienne t15{"disponibilites-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    TypeNetDisponibilite disponibilite{1, GA_Salle, 1, 10, 15, GD_Voeu, {}};
    disponibilite.DomaineDisponibilite.AjouterIntervalle(1, 52);
    t15.Sections = {
        {"TRAJETSITE", "TNetTrajetSite",
         Section({RecordAncien(TypeNetTrajetSite{1, 1, 1, TypeDuree(0.25)})}, false, -1, 1)},
        {"CONTRAINTEMATIERECLASSE", "TNetContrainteMatiereClasseTlxAvant1600",
         Section({RecordAncien(TypeNetContrainteMatiereClasseTlxAvant1600{1, 1, 1, 1, MaxHJournee, 4})}, false, -1,
                 1)},
        {"PRIORITERESSOURCEGROUPEDESALLES", "TNetPrioriteRessourceGroupeDeSalles",
         Section({RecordAncien(TypeNetPrioriteRessourceGroupeDeSalles{1, 1, 1, Salle, 3})}, false, -1, 1)},
        {"DISPONIBILITE", "TNetDisponibilite", Section({RecordAncien(disponibilite)}, false, -1, 1)},
    };
    return {t15};
}

} // namespace anciennes_essai

#pragma once
// A base built from the test school document for the export's checks, the helpers that write a
// fault into it, and the table of faults with the check each stops on and that check's text,
// shared by the checks' own tests and the wizard's.

#include "exchange/echangenational/ControlesExportSTS.h"
#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace essai_export_sts {

using namespace echange_national;

class ExportSTS : public TImportSTSServeurEssai {
public:
    void SetUp() override {
        TImportSTSServeurEssai::SetUp();
        Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
        ASSERT_TRUE(
            Importer(documents_sts_essai::Document(documents_sts_essai::EcoleEssai()), TG_ConstruireBase));
        b = B.Base();
    }
    template <class T, class Table, class F>
    uint32_t Ligne(Table* ATable, F ARemplir) {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        r.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(r);
        t->Valider();
        return n;
    }
    template <class Table, class F>
    void Modifier(Table* ATable, uint32_t ANumero, F AChanger) {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        auto r = ATable->GetArticleExistant(ANumero)->Contenu();
        AChanger(r);
        ATable->ModifierArticleSansControle(ANumero, r);
        t->Valider();
    }
    // The first course of the class, exported.
    uint32_t CoursDeClasse(const String& AClasse) {
        const uint32_t classe = b->XiClasse()->ChercherParNom(AClasse);
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (const uint32_t l : liens->NumerosRelationsDeLaRessource(classe, Classe))
            return liens->GetArticleExistant(l)->Contenu().NumeroCours;
        return 0;
    }
    // A group of the base made of class 3A and given to the course.
    uint32_t GroupeDuCours(const String& ANom, uint32_t ACours, uint32_t AGroupeGEP = 0) {
        const uint32_t g = Ligne<TypeGroupe>(b->XiGroupe(), [&](TypeGroupe& r) {
            r.NomTlx = r.NomVarenta = ANom;
            r.NumeroGroupeGEP = AGroupeGEP;
        });
        Ligne<TypeRelationGroupeComposante>(b->XiRelationGroupeComposante(), [&](auto& r) {
            r.NumeroGroupe = g;
            r.NumeroComposante = b->XiClasse()->ChercherParNom(u"3A");
            r.GenreComposante = Classe;
        });
        Ligne<TypeRelationCoursRessource>(b->XiRelationCoursRessource(), [&](auto& l) {
            l.NumeroCours = ACours;
            l.GenreRessource = Groupe;
            l.NumeroRessource = g;
            l.DomaineRelation = b->XiCours()->GetArticleExistant(ACours)->Contenu().DomaineCours;
        });
        return g;
    }
    void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        const TypeDomaine domaine = b->XiCours()->GetArticleExistant(ACours)->Contenu().DomaineCours;
        Ligne<TypeRelationCoursRessource>(b->XiRelationCoursRessource(), [&](auto& l) {
            l.NumeroCours = ACours;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            l.DomaineRelation = domaine;
        });
    }
    // The base group of the document's national group ANG1 (classes 3A and 3B), under a longer name.
    uint32_t GroupeAnglais(uint32_t ACours) {
        const uint32_t g = GroupeDuCours(u"Anglais groupe 1", ACours, AngGEP());
        Ligne<TypeRelationGroupeComposante>(b->XiRelationGroupeComposante(), [&](auto& r) {
            r.NumeroGroupe = g;
            r.NumeroComposante = b->XiClasse()->ChercherParNom(u"3B");
            r.GenreComposante = Classe;
        });
        return g;
    }
    uint32_t AngGEP() { return b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"ANG1"); }
    uint32_t Dupont() { return b->XiProfesseur()->ChercherParNomEtPrenom(u"DUPONT", u"Jean"); }
    // A class of the base alone, without national division.
    uint32_t ClasseSeule(const char16_t* ANom) {
        const uint32_t contraintes = b->XiClasse()
                                         ->GetArticleExistant(b->XiClasse()->ChercherParNom(u"3A"))
                                         ->Contenu()
                                         .NumeroContraintes;
        return Ligne<TypeClasse>(b->XiClasse(), [&](auto& k) {
            k.Nom = ANom;
            k.NumeroEtablissementBase = B.Principal;
            k.NumeroContraintes = contraintes;
        });
    }
    // A subject of the base tied to a national subject of the establishment of its own.
    uint32_t MatiereNationale(const char16_t* ACode, const char16_t* AMatricule) {
        const uint32_t m = Ligne<TypeMatiere>(b->XiMatiere(), [&](auto& r) { r.Libelle = r.Code = ACode; });
        const uint32_t national = Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& r) {
            r.Code = r.Libelle = ACode;
            r.Matricule = AMatricule;
            r.NumeroEtablissementBase = B.Principal;
        });
        Ligne<TypeRelationMatiereMatiereGEP>(b->XiRelationMatiereMatiereGEP(), [&](auto& r) {
            r.NumeroMatiere = m;
            r.NumeroMatiereGEP = national;
            r.CodeMatiereGEP = ACode;
            r.MatriculeMatiereGEP = AMatricule;
        });
        return m;
    }
    TBaseXiBrv* b = nullptr;
};

// The checks in the wizard's order; the first that fails with its text, or "" when all pass.
struct TArretControles {
    std::string Controle;
    std::string Texte;
    bool operator==(const TArretControles&) const = default;
};
inline std::ostream& operator<<(std::ostream& AFlux, const TArretControles& A) {
    return AFlux << A.Controle << ": " << A.Texte;
}
inline TArretControles Controler(TControlesExportSTS& AControles) {
    const std::pair<const char*, bool (TControlesExportSTS::*)()> controles[] = {
        {"cours", &TControlesExportSTS::ControlerCours},
        {"conformite", &TControlesExportSTS::ControlerConformite},
        {"ahe", &TControlesExportSTS::ControlerAHE},
        {"mef", &TControlesExportSTS::ControlerMEF},
        {"groupes", &TControlesExportSTS::ControlerGroupes},
        {"contrats", &TControlesExportSTS::ControlerContrats}};
    for (const auto& [nom, controle] : controles)
        if (!(AControles.*controle)()) return {nom, ToUtf8(AControles.Resultat().Texte)};
    return {};
}

// A fault written into the base built from the document, with the helpers of the fixture.
struct TFauteExport {
    const char* Cas;
    void (*Fausser)(ExportSTS& F);
    TArretControles Attendu;
};

inline void PrintTo(const TFauteExport& AFaute, std::ostream* AFlux) {
    *AFlux << AFaute.Cas;
}

inline const char* const cNonConforme =
    "Procédure stoppée!\r\nDes données Tlx n'ont pas de correspondants dans STSWEB,";

inline const TFauteExport cFautes[] = {
    {"clean", [](ExportSTS&) {}, {}},
    {"course_without_pupils",
     [](ExportSTS& F) {
         const TypeCours modele = F.b->XiCours()->GetArticleExistant(F.CoursDeClasse(u"3A"))->Contenu();
         const uint32_t n = F.Ligne<TypeCours>(F.b->XiCours(), [&](TypeCours& c) {
             c = modele;
             c.Parente = CoursSimple;
         });
         F.Modifier(F.b->XiCours(), n, [&](TypeCours& c) { c.NumeroCoursPere = n; });
         F.Lien(n, Professeur, F.Dupont());
     },
     {"cours", "Votre base comporte 1 cours non transférables dans STSWEB."}},
    {"subject_unknown_nationally",
     [](ExportSTS& F) {
         const uint32_t m =
             F.Ligne<TypeMatiere>(F.b->XiMatiere(), [](auto& r) { r.Libelle = r.Code = u"THEATRE"; });
         F.Modifier(F.b->XiCours(), F.CoursDeClasse(u"3A"), [&](TypeCours& c) { c.NumeroMatiere = m; });
     },
     {"conformite", cNonConforme}},
    {"teacher_unknown_nationally",
     [](ExportSTS& F) {
         F.Lien(F.CoursDeClasse(u"3A"), Professeur,
                F.Ligne<TypeProfesseur>(F.b->XiProfesseur(), [](auto& p) { p.Nom = u"NEUF"; }));
     },
     {"conformite", cNonConforme}},
    {"class_unknown_nationally",
     [](ExportSTS& F) { F.Lien(F.CoursDeClasse(u"3A"), Classe, F.ClasseSeule(u"3C")); },
     {"conformite", cNonConforme}},
    {"allowance_not_national",
     [](ExportSTS& F) {
         const uint32_t ahe = F.Ligne<TypeAHE>(F.b->XiAHE(), [](auto& r) {
             r.Code = u"LOCAL";
             r.Libelle = u"Local";
             r.Genre = Etablissement;
             r.DepuisGEP = false;
         });
         F.Ligne<TypeRelationProfAHE>(F.b->XiRelationProfAHE(), [&](auto& r) {
             r.NumeroAHE = ahe;
             r.NumeroProfesseur = F.Dupont();
             r.DureeAHE = TypeDuree(1.0 / 24);
         });
     },
     {"ahe", "Votre base comporte 1 professeurs avec des AHEs non conformes."}},
    {"subject_off_the_class_MEF",
     [](ExportSTS& F) {
         // Known to the national system, so its conformity holds, but in no MEF of class 3A.
         const uint32_t m = F.MatiereNationale(u"LATIN", u"020100");
         F.Modifier(F.b->XiCours(), F.CoursDeClasse(u"3A"), [&](TypeCours& c) { c.NumeroMatiere = m; });
     },
     {"mef", "Votre base comporte 1 cours non conformes aux MEF."}},
    {"group_name_changed",
     [](ExportSTS& F) { F.GroupeDuCours(u"Français 1ère", F.CoursDeClasse(u"3A")); },
     {"groupes", "Nombre de groupe modifiés : 1"}},
    {"group_of_100_pupils",
     [](ExportSTS& F) {
         const uint32_t g = F.GroupeDuCours(u"GRAND", F.CoursDeClasse(u"3A"));
         F.Modifier(F.b->XiGroupe(), g, [](TypeGroupe& r) { r.Effectif = 100; });
     },
     {"groupes", "Nombre de groupe modifiés : 1"}},
    {"group_classes_without_common_contract",
     [](ExportSTS& F) {
         const uint32_t g = F.GroupeDuCours(u"G3AC", F.CoursDeClasse(u"3A"));
         const uint32_t c3 = F.ClasseSeule(u"3C");
         F.Ligne<TypeRelationGroupeComposante>(F.b->XiRelationGroupeComposante(), [&](auto& r) {
             r.NumeroGroupe = g;
             r.NumeroComposante = c3;
             r.GenreComposante = Classe;
         });
     },
     {"contrats", "Votre base comporte 1 groupes non conformes."}},
};

} // namespace essai_export_sts

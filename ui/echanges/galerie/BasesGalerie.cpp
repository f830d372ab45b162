#include "ui/echanges/galerie/BasesGalerie.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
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
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"
#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "storage/tests/ZipEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <filesystem>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace bases_galerie {

namespace ese = exports_sconet_essai;
namespace d = documents_sts_essai;

class TBaseEleves : public TBaseGalerie {
public:
    TBaseEleves() {
        uint32_t bleu = 0;
        F.Service<IServiceClasse>()->Creer(u"3 Bleu", false, bleu);
        F.Exports.Divisions = {"3A", "3B", "3C"};
        F.Exports.Eleves[2].Division = "3C";
        std::vector<String> chemins = Dossier.EcrireSept(F.Exports);
        std::filesystem::remove(CheminSysteme(chemins.back()));
        Dossier.Ecrire("Responsables.zip", zip_essai::Archive({zip_essai::Fichier("ResponsablesAvecAdresses.xml",
                                                                                   F.Exports.ResponsablesXML())}));
        Dossier.Ecrire("Autre.xml", std::string("<?xml version=\"1.0\"?><AUTRE><DONNEES/></AUTRE>"));
        Chemin = Dossier.Chemin;
    }
    TBaseXiBrv* Base() const override { return F.Base(); }
    void EnService(const std::function<void()>& AAction) override {
        TBaseEnServiceEssai enService(F.Base(), 7);
        AAction();
    }

private:
    TBaseImportSconetEssai F;
    ese::TDossierSconetEssai Dossier;
};

struct TBaseSTSGalerie : TBasePersonnesEssai {
    TBaseSTSGalerie() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Base()->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    }
};

class TBaseSTS : public TBaseGalerie {
public:
    explicit TBaseSTS(const std::string& ASchemas) {
        echange_national::TReglagesLectureSTS::DossierSchemas = FromUtf8(ASchemas);
        echange_national::TDialoguesSTSSansFenetre dialogues;
        dialogues.Choix = echange_national::choix_import_sts::ParDefaut |
                          echange_national::choix_import_sts::ServicesAvecEnseignants;
        dialogues.Fichier = FromUtf8(Dossier.Ecrire("sts_emp.xml", d::Document(d::EcoleEssai())));
        EnService([&] { echange_national::TImportExport(F.Base(), &dialogues).Importer(IE_STSWEB, TG_ConstruireBase); });
        d::TEcole ecole;
        ecole.UAJ = "";
        ecole.Nom = "ECOLE";
        ecole.Complement = "MOLIERE";
        ecole.Individus = {{"2001", "epp", "1", "PETIT", "", "Luc", "1980-01-01", "CERT", "ENS", {}, {}}};
        ecole.Divisions = {{"5A", "30", "10310019110", {{"020700", "CG", "2", false, {{"2001", "2", ""}}}}}};
        Chemin = Dossier.Ecrire("sts_emp_2.xml", d::Document(ecole));
    }
    TBaseXiBrv* Base() const override { return F.Base(); }
    void EnService(const std::function<void()>& AAction) override {
        TBaseEnServiceEssai enService(F.Base(), 7);
        AAction();
    }

private:
    TBaseSTSGalerie F;
    d::TDossierEssai Dossier;
};

} // namespace bases_galerie

std::unique_ptr<TBaseGalerie> CreerBaseEleves() {
    return std::make_unique<bases_galerie::TBaseEleves>();
}

std::unique_ptr<TBaseGalerie> CreerBaseSTS(const std::string& ASchemas) {
    return std::make_unique<bases_galerie::TBaseSTS>(ASchemas);
}

namespace bases_galerie {

namespace {

class TFautesExport {
public:
    explicit TFautesExport(TBaseXiBrv* ABase) : b(ABase) {}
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
    uint32_t CoursDeClasse(const String& AClasse) {
        const uint32_t classe = b->XiClasse()->ChercherParNom(AClasse);
        for (const uint32_t l : b->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(classe, Classe))
            return b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu().NumeroCours;
        return 0;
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
    uint32_t Composante(uint32_t AGroupe, uint32_t AClasse) {
        return Ligne<TypeRelationGroupeComposante>(b->XiRelationGroupeComposante(), [&](auto& r) {
            r.NumeroGroupe = AGroupe;
            r.NumeroComposante = AClasse;
            r.GenreComposante = Classe;
        });
    }
    uint32_t GroupeDuCours(const String& ANom, uint32_t ACours) {
        const uint32_t g = Ligne<TypeGroupe>(b->XiGroupe(), [&](TypeGroupe& r) { r.NomTlx = r.NomVarenta = ANom; });
        Composante(g, b->XiClasse()->ChercherParNom(u"3A"));
        Lien(ACours, Groupe, g);
        return g;
    }
    uint32_t ClasseSeule(const char16_t* ANom, uint32_t AEtablissementBase) {
        const uint32_t contraintes =
            b->XiClasse()->GetArticleExistant(b->XiClasse()->ChercherParNom(u"3A"))->Contenu().NumeroContraintes;
        return Ligne<TypeClasse>(b->XiClasse(), [&](auto& k) {
            k.Nom = ANom;
            k.NumeroEtablissementBase = AEtablissementBase;
            k.NumeroContraintes = contraintes;
        });
    }
    TBaseXiBrv* b;
};

} // namespace

} // namespace bases_galerie

uint32_t PreparerExportSTS(TBaseGalerie& ABase, const std::string& ACas) {
    TBaseXiBrv* b = ABase.Base();
    bases_galerie::TFautesExport f(b);
    const uint32_t principal = b->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(true);
    const int32_t annee = echange_national::base_sts::AnneeDebutScolaire(b);
    f.Modifier(b->XiEtablissementBase(), principal, [&](auto& e) {
        e.AnneeScolaireSconet = ACas == "annee" ? annee - 1 : annee;
        e.DateFichiersSconet = ACas == "date" ? TDateTime(Date() - 12) : Date();
    });
    const uint32_t cours = f.CoursDeClasse(u"3A");
    if (ACas == "cours") {
        const TypeCours modele = b->XiCours()->GetArticleExistant(cours)->Contenu();
        const uint32_t n = f.Ligne<TypeCours>(b->XiCours(), [&](TypeCours& c) {
            c = modele;
            c.Parente = CoursSimple;
        });
        f.Modifier(b->XiCours(), n, [&](TypeCours& c) { c.NumeroCoursPere = n; });
        f.Lien(n, Professeur, b->XiProfesseur()->ChercherParNomEtPrenom(u"DUPONT", u"Jean"));
    } else if (ACas == "matiere") {
        const uint32_t m = f.Ligne<TypeMatiere>(b->XiMatiere(), [](auto& r) { r.Libelle = r.Code = u"THEATRE"; });
        f.Modifier(b->XiCours(), cours, [&](TypeCours& c) { c.NumeroMatiere = m; });
        f.Lien(cours, Professeur, f.Ligne<TypeProfesseur>(b->XiProfesseur(), [](auto& p) { p.Nom = u"NEUF"; }));
    } else if (ACas == "ahe") {
        const uint32_t ahe = f.Ligne<TypeAHE>(b->XiAHE(), [](auto& r) {
            r.Code = u"LOCAL";
            r.Libelle = u"Local";
            r.Genre = Etablissement;
            r.DepuisGEP = false;
        });
        f.Ligne<TypeRelationProfAHE>(b->XiRelationProfAHE(), [&](auto& r) {
            r.NumeroAHE = ahe;
            r.NumeroProfesseur = b->XiProfesseur()->ChercherParNomEtPrenom(u"DUPONT", u"Jean");
            r.DureeAHE = TypeDuree(1.0 / 24);
        });
    } else if (ACas == "mef") {
        // A subject known to the national system but taught in no MEF of 3A.
        const uint32_t m = f.Ligne<TypeMatiere>(b->XiMatiere(), [](auto& r) { r.Libelle = r.Code = u"LATIN"; });
        const uint32_t national = f.Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& r) {
            r.Code = r.Libelle = u"LATIN";
            r.Matricule = u"020100";
            r.NumeroEtablissementBase = principal;
        });
        f.Ligne<TypeRelationMatiereMatiereGEP>(b->XiRelationMatiereMatiereGEP(), [&](auto& r) {
            r.NumeroMatiere = m;
            r.NumeroMatiereGEP = national;
            r.CodeMatiereGEP = u"LATIN";
            r.MatriculeMatiereGEP = u"020100";
        });
        f.Modifier(b->XiCours(), cours, [&](TypeCours& c) { c.NumeroMatiere = m; });
    } else if (ACas == "groupe") {
        f.GroupeDuCours(u"Français 1ère", cours);
        const uint32_t grand = f.GroupeDuCours(u"GRAND", cours);
        f.Composante(grand, b->XiClasse()->ChercherParNom(u"3B"));
        f.Modifier(b->XiGroupe(), grand, [](TypeGroupe& r) { r.Effectif = 120; });
    } else if (ACas == "contrat") {
        const uint32_t e = b->RequetesEtablissementBase()->NumeroEtablissementDeBase(principal);
        f.Modifier(b->XiEtablissement(), e, [](auto& r) { r.Statut = SE_Prive; });
        const uint32_t g = f.GroupeDuCours(u"G3AC", cours);
        f.Composante(g, f.ClasseSeule(u"3C", principal));
    }
    return principal;
}

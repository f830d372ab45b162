// The national pupil import of the seven exports (the guardians' zipped) on a base in service:
// the mirror filled record by record, then pupils, classes and guardians made, every change a
// commit a logged-in client receives, a copy of the base file replays them, the base verifier
// finds nothing.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/verification/OptionsVerification.h"
#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storage/tests/ZipEssai.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "users/tests/BaseUtilisateursEssai.h"
#include "verification/VerificateurBaseBrv.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;
namespace ese = exports_sconet_essai;

class ImportSconetServeur : public essai_services::TServeurBaseEssai<TBaseImportSconetEssai> {
protected:
    std::string Verification() {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
    // The seven exports, the guardians' in a zip archive of one entry.
    std::vector<String> Fichiers(const ese::TDossierSconetEssai& ADossier) {
        std::vector<String> chemins = ADossier.EcrireSept(B.Exports);
        chemins.back() = ADossier.Ecrire(
            "Responsables.zip", zip_essai::Archive({zip_essai::Fichier("ResponsablesAvecAdresses.xml",
                                                                       B.Exports.ResponsablesXML())}));
        return chemins;
    }
};

template <class T, class X>
T Ligne(X* ATable, uint32_t ANumero) {
    return ATable->GetArticleExistant(ANumero)->Contenu();
}

} // namespace

TEST_F(ImportSconetServeur, TheMirrorIsFilledThenPupilsClassesAndGuardiansAreMadeReachTheClientAndReplay) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    ese::TDossierSconetEssai dossier;
    TOptionsImportSconet options;
    options.Fichiers = Fichiers(dossier);
    const TRapportImportSconet r = B.Importer(options);
    ASSERT_TRUE(r.Reussi);
    EXPECT_TRUE(r.Messages.empty()) << ToUtf8(r.Messages.front().first);
    EXPECT_FALSE(b->EnTransaction());
    // The base held no pupil: only new pupils are imported; the one gone before the year is set aside.
    EXPECT_EQ(r.RapportEleves, u"3 élèves extraits ont été importés.");
    EXPECT_EQ(r.ElevesEcartes, 1);
    EXPECT_TRUE(r.ElevesEnErreur.empty());
    EXPECT_EQ(r.EtablissementsTraites, std::vector<uint32_t>{B.Principal});
    EXPECT_TRUE(std::filesystem::is_empty(B.Prive.Chemin)) << "the zip's folder deleted once read";

    // The establishment took the files' number, name and address.
    const TypeEtablissement etablissement = B.Etablissement(B.Principal);
    EXPECT_EQ(etablissement.NumeroRNE, u"0750001A");
    EXPECT_EQ(etablissement.Nom, u"COLLEGE VICTOR HUGO");
    TypeCoordonneesEtablissement coordonnees;
    b->RequetesEtablissementBase()->CoordonneesEtablissementBase(B.Principal, coordonnees);
    EXPECT_EQ(coordonnees.Adresse1, u"1 RUE DES ECOLES BP 12");
    EXPECT_EQ(coordonnees.CodePostal, u"75005");
    EXPECT_EQ(coordonnees.TelSecretariat, u"0140000000");
    EXPECT_EQ(b->XiVille()->LibelleDeVille(coordonnees.NumeroVille), u"PARIS");

    // Nomenclatures and reference lists.
    const uint32_t anglais = b->XiMatiereGEP()->ChercherParEtablissementEtCode(B.Principal, u"AGL1");
    const uint32_t maths = b->XiMatiereGEP()->ChercherParEtablissementEtCode(B.Principal, u"MATHS");
    ASSERT_NE(anglais, 0u);
    EXPECT_EQ(Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), anglais).Matricule, u"030201");
    EXPECT_EQ(Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), anglais).Libelle, u"ANGLAIS LV1");
    const uint32_t mef = b->XiMEFGEP()->ChercherParCodes(u"3EME", u"");
    ASSERT_NE(mef, 0u) << "codes trimmed";
    EXPECT_EQ(Ligne<TypeMEFGEP>(b->XiMEFGEP(), mef).Matricule, u"10010012110");
    EXPECT_EQ(Ligne<TypeMEFGEP>(b->XiMEFGEP(), mef).Libelle, u"3eme");
    const uint32_t programme = b->XiRelationMatiereMEFGEP()->RelationPourMatiereMEFEtModalite(anglais, mef, Sans);
    ASSERT_NE(programme, 0u);
    const double place = std::round(double(b->ParametresGrille()->DureePlace().FValeur) * 1440);
    EXPECT_EQ(Ligne<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), programme).DureeService,
              2 * uint32_t(std::round(2 * 60 / place)))
        << "hours in half places, whole places";
    EXPECT_NE(b->XiRelationMatiereMEFGEP()->RelationPourMatiereMEFEtModalite(maths, mef, SansModalite), 0u)
        << "a lower-case modality is none";
    const uint32_t contrat = b->XiContrat()->ChercherParCode(u"10");
    ASSERT_NE(contrat, 0u);
    EXPECT_EQ(Ligne<TypeContrat>(b->XiContrat(), contrat).LabelLong, u"PUBLIC");
    const auto premier = [](const std::vector<uint32_t>& ANumeros) { return ANumeros.empty() ? 0u : ANumeros.front(); };
    const uint32_t pere =
        premier(NumerosParChamp(b->XiLienParente()->IndexCodeSconet, &TypeLienParente::CodeSconet, String(u"20")));
    ASSERT_NE(pere, 0u);
    EXPECT_EQ(Ligne<TypeLienParente>(b->XiLienParente(), pere).LibelleLong, u"PERE");
    const uint32_t profession =
        premier(NumerosParChamp(b->XiProfession()->IndexCodeSconet, &TypeProfession::CodeSconet, String(u"23")));
    const uint32_t situation =
        premier(NumerosParChamp(b->XiSituation()->IndexCodeSconet, &TypeSituation::CodeSconet, String(u"1")));
    EXPECT_NE(b->XiRelationProfessionSituation()->RelationPourProfessionEtSituation(profession, situation), 0u);
    EXPECT_NE(b->XiRegimeEleve()->ChercherParLibelleLong(u"DEMI-PENSIONNAIRE DANS L'ETABLISSEMENT"), 0u);

    // Structures: both divisions with their MEF, the group, one part per division in it.
    const uint32_t d3A = b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, false, u"3A");
    const uint32_t d3B = b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, false, u"3B");
    const uint32_t groupe = b->XiGroupeGEP()->ChercherParEtablissementEtNom(B.Principal, u"3AGL1");
    ASSERT_NE(d3A, 0u);
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(Ligne<TypeDivisionGEP>(b->XiDivisionGEP(), d3A).NumeroContrat, contrat);
    EXPECT_NE(b->XiRelationDivisionMEFGEP()->LienDivisionMEF(d3B, mef), 0u);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->PartiesDeGroupe(groupe).size(), 2u);
    const uint32_t partie = b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, true, u"3A 3AGL1");
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(b->XiRelationGroupeDivisionGEP()->DivisionDePartie(partie), d3A);

    // The pupils and their guardians.
    EXPECT_EQ(b->XiEleveGEP()->NombreArticles(), 3u);
    const std::vector<uint32_t> leaGEP = NumerosParChamp(b->XiEleveGEP()->IndexNumeroNational,
                                                        &TypeEleveGEP::NumeroNational, String(u"070000001AB"));
    ASSERT_EQ(leaGEP.size(), 1u);
    const TypeEleveGEP lea = Ligne<TypeEleveGEP>(b->XiEleveGEP(), leaGEP[0]);
    EXPECT_EQ(lea.Prenom, u"Léa");
    EXPECT_EQ(lea.NumeroDivision, d3A);
    EXPECT_EQ(lea.IdentSconet, 1001u);
    EXPECT_TRUE(lea.InfoNaissance.Sexe);
    EXPECT_EQ(b->XiVille()->LibelleDeVille(lea.InfoNaissance.NumeroVilleNaissance), u"PARIS");
    EXPECT_EQ(lea.InfoAnneeEnCours.NumeroMEFGEP, mef);
    EXPECT_EQ(lea.InfoAnneePrecedente.NomClasse, u"4A");
    EXPECT_EQ(lea.InfoAnneePrecedente.NumeroMEFGEP, mef);
    EXPECT_NE(lea.InfoAnneeEnCours.NumeroRegimeEleve, 0u);
    const TypeCoordonnees c = Ligne<TypeCoordonnees>(b->XiCoordonneesMemoire(), lea.NumeroCoordonneesMemoire);
    EXPECT_EQ(c.Adresse1, u"1001 RUE DES ECOLES");
    EXPECT_EQ(c.TelephonePortable.Numero, u"0612345678");
    EXPECT_TRUE(c.SMSAutorise);
    EXPECT_EQ(b->XiPays()->CodeDePays(c.NumeroPays), u"100");
    EXPECT_NE(b->XiRelationGroupeEleveGEP()->ChercherParEleveEtGroupe(leaGEP[0], groupe), 0u);
    EXPECT_EQ(b->XiRelationMatiereEleveGEP()->MatieresDEleveGEP(leaGEP[0]), std::vector<uint32_t>{anglais});

    EXPECT_EQ(b->XiResponsableGEP()->NombreArticles(), 3u);
    const uint32_t paul = b->XiResponsableGEP()->ChercherParIdentite(
        u"DUPONT", u"Paul", false,
        [&] {
            for (TParcoursIndex<TypeCivilite> p = b->XiCivilite()->GetEnumerator(); p.Suivant();)
                if (p.Article().OrigineCreation == OCC_Pre_Monsieur) return p.Numero();
            return 0u;
        }(),
        u"1 RUE DES LILAS");
    ASSERT_NE(paul, 0u) << "Monsieur by the long civility";
    EXPECT_EQ(Ligne<TypeResponsableGEP>(b->XiResponsableGEP(), paul).Telephone, u"0140000001");
    const uint32_t lien = b->XiRelationEleveGEPResponsableGEP()->LienEleveResponsable(leaGEP[0], paul);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(Ligne<TypeRelationEleveGEPResponsableGEP>(b->XiRelationEleveGEPResponsableGEP(), lien).ResponsableLegal, 1u);
    EXPECT_EQ(Ligne<TypeRelationEleveGEPResponsableGEP>(b->XiRelationEleveGEPResponsableGEP(), lien).NumeroLienParente,
              pere);

    // The base's own pupils, in their classes; the division without class got one.
    EXPECT_TRUE(b->ParametresConfiguration()->Valeurs().GestionParEleves);
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 3u);
    const uint32_t classe3B = b->XiClasse()->ChercherParNom(u"3B");
    ASSERT_NE(classe3B, 0u) << "made for the division left without class";
    EXPECT_EQ(Ligne<TypeClasse>(b->XiClasse(), classe3B).NumeroDivisionGEP, d3B);
    TypeEleve eleve;
    const uint32_t eleveLea = b->XiEleve()->ChercherParEleveGEP(leaGEP[0], eleve);
    ASSERT_NE(eleveLea, 0u);
    EXPECT_TRUE(b->RequetesEleve()->ClassesDeLEleveSurLAnnee(eleveLea).Contains(B.Classe3A));
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), 3u);
    bool journalise = false;
    for (TParcoursIndex<TypeInformationBase> p = b->XiInformationBase()->GetEnumerator(); p.Suivant();)
        journalise |= p.Article().Operation == IBO_CreationSCO;
    EXPECT_TRUE(journalise) << "a first import into a base without pupils";

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(Verification(), "");

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    EXPECT_EQ(x->XiEleveGEP()->NombreArticles(), 3u);
    // The mirror's guardians are not stored: each import fills them again.
    EXPECT_EQ(x->XiRelationGroupeDivisionGEP()->NombreArticles(), b->XiRelationGroupeDivisionGEP()->NombreArticles());
    EXPECT_EQ(x->XiEleve()->NombreArticles(), 3u);
    EXPECT_EQ(x->XiResponsable()->NombreArticles(), 3u);
    EXPECT_NE(x->XiClasse()->ChercherParNom(u"3B"), 0u);
    EXPECT_EQ(x->XiEtablissement()->ChercherParRNE(u"0750001A") != 0, true);
}

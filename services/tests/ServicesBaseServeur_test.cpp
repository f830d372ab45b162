// The services of a base the server opens: the published base gets the family's services and
// its own, another base the family's only.

#include "declarations/assessment/ServiceECTSEleve.h"
#include "declarations/assessment/ServiceNoteExamen.h"
#include "declarations/assessment/ServiceParametresBrevet.h"
#include "declarations/assessment/ServiceParametresDEP.h"
#include "declarations/assessment/ServiceParametresExportNotanet.h"
#include "declarations/assessment/ServiceParametresNotation.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServiceDispense.h"
#include "declarations/studentlife/ServiceParametresAbsence.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesSante.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Guid.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/taches/tests/TachesEssai.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/settings/ServicesParametres.h"
#include "services/people/ServicesCopiesUtilisateurs.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "users/ServicesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

class TVersionServicesBaseServeur : public TObjetInterfacable, public virtual IVersionApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionServicesBaseServeur() : TObjetInterfacable(false) {}
    void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
};

class ServicesBaseServeur : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, &Version);
        Liste = new TListeNetBases(&Instanciateur);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    }
    void TearDown() override {
        for (int32_t n : {0, 1})
            if (TNetBase* net = Liste->GetNetBase(n)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
        Liste = nullptr;
        TachesEssai::TearDown();
    }
    TListeProxiesServicesInvocables* Ouvrir(int32_t ANumero) {
        TNetBase* net = Liste->CreerBase(ANumero, nullptr);
        net->InitialiserBaseVide({}, false);
        net->CreerFichier(Dossier.Nom("base" + std::to_string(ANumero) + ".tlx"), {2}, nullptr);
        return dynamic_cast<TListeProxiesServicesInvocables*>(net->ListeServicesPropre());
    }

    TVersionServicesBaseServeur Version;
    TGestionnaireInvocateursMultiples Evenements;
    TInstanciateurBaseServeur Instanciateur{&Evenements, nullptr, nullptr};
    ComPtr<TListeNetBases> Liste;
    TDossierBrvEssai Dossier;
};

TEST_F(ServicesBaseServeur, LaBasePublieeEtUneAutreBase) {
    TListeProxiesServicesInvocables* publiee = Ouvrir(0);
    ASSERT_TRUE(publiee);
    EXPECT_TRUE(publiee->ProxyRecense(IServiceInformationBase::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceRazeVer::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceParametresTachesAuto::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceParametresPropriete::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceFichierExterne::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceLettreType::IID));
    EXPECT_TRUE(publiee->ProxyRecense(IServiceLettreTypeServeur::IID));
    for (const TGUID& guid : {IServiceAuthentifiant::IID, IServiceCivilite::IID, IServiceCoordonnees::IID,
                              IServiceCoordonneesMemoire::IID, IServiceDepartement::IID, IServiceEleve::IID,
                              IServicePhotoEleve::IID, IServiceEleveGEP::IID, IServiceEleveGEPDirect::IID,
                              IServiceEleveHistorique::IID, IServicePersonnel::IID, IServicePhotoPersonnel::IID,
                              IServicePrecisionDroit::IID, IServiceProfesseur::IID, IServicePhotoProfesseur::IID,
                              IServiceInfosDemandeRemplacement::IID, IServiceModificationRessource::IID,
                              IServicePrioriteRessourceGroupeDeSalles::IID, IServiceCoursBasNiveau::IID,
                              IServiceCoursLocal::IID, IServiceAnnulationCoursDirect::IID, IServiceAnnulationCours::IID,
                              IServiceRessourceCoursDirect::IID, IServiceAbsenceRessource::IID,
                              IServiceServiceGEP::IID, IServiceRelationCoursEtiquette::IID,
                              IServiceRelationCoursServiceGEP::IID, IServiceRelationCoursSubstitut::IID,
                              IServiceRelationRemplacantMatiere::IID, IServiceSubstitut::IID})
        EXPECT_TRUE(publiee->ProxyRecense(guid)) << ToUtf8(GUIDToString(guid));
    // The infirmary, health, absence-settings and exemption services.
    for (const TGUID& guid : {IServicePassageInfirmerie::IID, IServiceRelationSymptomeMedicalPassageInfirmerie::IID,
                              IServiceRelationActeMedicalPassageInfirmerie::IID, IServiceDossierMedical::IID,
                              IServiceInfoMedicale::IID, IServiceRelationDossierInfoMedical::IID,
                              IServiceActeMedical::IID, IServiceSymptomeMedical::IID, IServiceParametresAbsence::IID,
                              IServiceDispense::IID})
        EXPECT_TRUE(publiee->ProxyRecense(guid)) << ToUtf8(GUIDToString(guid));
    // The settings of marks and national exams, the exams and what they keep of pupils.
    for (const TGUID& guid : {IServiceParametresNotation::IID, IServiceParametresBrevet::IID,
                              IServiceParametresDEP::IID, IServiceParametresExportNotanet::IID,
                              IServiceExamenScolaire::IID, IServiceRelationExamenScolaireMetaMatiere::IID,
                              IServiceNoteExamen::IID, IServiceInfosBrevetEleve::IID, IServiceECTSEleve::IID})
        EXPECT_TRUE(publiee->ProxyRecense(guid)) << ToUtf8(GUIDToString(guid));
    TListeProxiesServicesInvocables* autre = Ouvrir(1);
    ASSERT_TRUE(autre);
    EXPECT_TRUE(autre->ProxyRecense(IServiceInformationBase::IID));
    EXPECT_TRUE(autre->ProxyRecense(IServiceRazeVer::IID));
    EXPECT_FALSE(autre->ProxyRecense(IServiceFichierExterne::IID));
}

// The log of a base begins with its creation when the opening created its file; a base read
// from its file adds no creation.
TEST_F(ServicesBaseServeur, ABaseWhoseFileTheOpeningCreatedLogsItsCreation) {
    const auto operations = [](TNetBase* ANet) {
        TXiInformationBase* log = static_cast<TBaseXiBrv*>(ANet->BaseXi())->XiInformationBase();
        std::vector<TypeInfoBaseOperation> v;
        for (uint32_t n : log->TousLesNumeros()) v.push_back(log->GetArticleExistant(n)->Contenu().Operation);
        return v;
    };
    Ouvrir(0);
    TNetBase* publiee = Liste->GetNetBase(0);
    EXPECT_EQ(operations(publiee), std::vector<TypeInfoBaseOperation>{IBO_Creation});
    EXPECT_FALSE(publiee->EtatInclus(etats_netbase::Conversion));
    const String fichier = publiee->NomFichier();
    publiee->Fermer(false);
    Liste->Vider();
    TNetBase* relue = Liste->CreerBase(1, nullptr);
    ComPtr<IResultat> resultat;
    relue->LireBase(fichier, {}, nullptr, resultat);
    ASSERT_TRUE(relue->EstChargee());
    EXPECT_EQ(operations(relue), std::vector<TypeInfoBaseOperation>{IBO_Creation});
}

// Each copy of the published base saved under another name (a backup, an archive) gives the
// administrator teacher, the reserved teacher, the super user's password, stored enciphered as
// every password of the base; the base in service keeps it as well.
TEST_F(ServicesBaseServeur, ACopyOfThePublishedBaseGivesTheAdministratorTeacherTheSuperUsersPassword) {
    Ouvrir(0);
    TNetBase* publiee = Liste->GetNetBase(0);
    auto* base = static_cast<TBaseXiBrv*>(publiee->BaseXi());
    const uint32_t administrateur = base->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(administrateur, 0u);
    const auto motDePasse = [administrateur](TBaseXiBrv* ABase) {
        TypeMotDePasseChiffre m;
        ABase->RequetesAuthentifiantProfesseur()->MotDePasseChiffrePropre(administrateur, m);
        return m.EnChaineOuVide();
    };
    ASSERT_NE(motDePasse(base), u"Secret-SPR-42");

    ComPtr<TGestionBaseUtilisateursEssai> gestion(new TGestionBaseUtilisateursEssai);
    TXiUtilisateur* utilisateurs = gestion->Base->Utilisateurs();
    utilisateurs->NumeroSuperUtilisateur =
        essai_utilisateurs::AjouterUtilisateur(*gestion->Base, u"SPR", u"SPR", false, u"Secret-SPR-42");
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                       static_cast<IGestionBaseUtilisateurs*>(gestion.get()));
    const String copie = Dossier.Nom("copie.tlx");
    ComPtr<IResultat> resultat;
    publiee->EnregistrerUneCopieSous(copie, resultat, false, {});
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    ASSERT_FALSE(resultat);
    EXPECT_EQ(motDePasse(base), u"Secret-SPR-42");
    TypeAuthentifiant authentifiant{};
    base->RequetesAuthentifiantProfesseur()->LireAuthentifiant(administrateur, authentifiant);
    const std::string stocke(authentifiant.MotDePasse.FValeurChiffree.begin(),
                             authentifiant.MotDePasse.FValeurChiffree.end());
    EXPECT_EQ(stocke.find("Secret-SPR-42"), std::string::npos) << "never stored in clear";

    TNetBase* relue = Liste->CreerBase(1, nullptr);
    relue->LireBase(copie, {}, nullptr, resultat);
    ASSERT_TRUE(relue->EstChargee());
    EXPECT_EQ(motDePasse(static_cast<TBaseXiBrv*>(relue->BaseXi())), u"Secret-SPR-42") << "the copy carries it";
}

// The published base's list answers the copy-of-user interface with the service itself.
TEST_F(ServicesBaseServeur, ThePublishedBaseFindsTheCopyOfUserService) {
    TListeProxiesServicesInvocables* publiee = Ouvrir(0);
    ASSERT_TRUE(publiee);
    ComPtr<IInterface> service;
    publiee->GetService(IServiceCopieUtilisateur::IID, service);
    EXPECT_TRUE(ObjetDe<TServiceCopieUtilisateur>(service.get()));
}

// Every interface of the checked-in table reaches a service on the published base, but the
// parents the family's services share (…CP), the notifications the clients serve, and the few
// not served yet, named here.
TEST_F(ServicesBaseServeur, EveryInterfaceOfTheTableIsServedOnThePublishedBase) {
    TListeProxiesServicesInvocables* publiee = Ouvrir(0);
    ASSERT_TRUE(publiee);
    const std::set<std::string> nonServis = {"INotifieurCSSubstitut", "IServiceProfilsMessagerie"};
    std::ifstream fichier(TLX_TEST_DATA "/tests/data/declarations.txt");
    ASSERT_TRUE(fichier);
    size_t servis = 0;
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (ligne.empty() || ligne[0] != 'I') continue;
        std::istringstream mots(ligne);
        std::string nom, guid;
        mots >> nom >> guid;
        const bool parent = nom.size() > 2 && nom.compare(nom.size() - 2, 2, "CP") == 0;
        const bool recense = publiee->ProxyRecense(StringToGUID(FromUtf8(guid)));
        if (parent || nonServis.count(nom)) {
            EXPECT_FALSE(recense) << nom << " is served now: take it off the list";
            continue;
        }
        EXPECT_TRUE(recense) << nom;
        servis += recense;
    }
    EXPECT_GT(servis, 350u);
}

// Every service of a loaded base is declared at its place in the creation order of the checked-in
// list (the family's from 1, the timetable's from 5000), so that the registry creates them in that
// order; the published base's own services come after them all.
TEST(OrdreServicesBase, EachServiceIsDeclaredAtItsPlaceInTheCreationOrder) {
    std::ifstream fichier(TLX_TEST_DATA "/tests/data/ordre-services.txt");
    ASSERT_TRUE(fichier) << "services/tests/data/ordre-services.txt";
    std::map<String, int32_t> places;
    int32_t place = 1;
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (ligne == "# timetable") place = 5000;
        if (ligne.empty() || ligne[0] == '#') continue;
        ASSERT_TRUE(places.emplace(FromUtf8(ligne), place++).second) << ligne << " twice in the list";
    }
    ASSERT_EQ(places.size(), 381u) << "372 of the family and 9 of the timetable";
    int32_t precedent = 0;
    for (const TRegistreServicesBase::TypeServiceDeclare& s : TRegistreServicesBase::Services()) {
        EXPECT_GT(s.Rang, precedent) << ToUtf8(s.Nom) << " shares or breaks the order";
        precedent = s.Rang;
        if (s.BasePublieeSeulement) {
            EXPECT_GT(s.Rang, 5008) << ToUtf8(s.Nom) << ": the published base's own come last";
            continue;
        }
        const auto p = places.find(s.Nom);
        ASSERT_NE(p, places.end()) << ToUtf8(s.Nom) << " is not in the creation order";
        EXPECT_EQ(s.Rang, p->second) << ToUtf8(s.Nom);
    }
}

} // namespace

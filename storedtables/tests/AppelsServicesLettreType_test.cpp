// The stored letter templates write through the base's file store and letter-template service
// when the base's list holds them: the records of older bases' documents, their size and
// checksum, and the predefined templates' creation, labels and documents. Stand-ins note each
// call; the store's makes the record so that the template may name it.

#include "foundation/files/NomsFichiers.h"
#include "platform/tests/PlafondFichiers.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using namespace courriers_essai;
using anciennes_essai::RecordAncien;
using net_essai::Arbre;

// What the stand-ins of the services were asked.
struct TTraceServicesLettresTypes {
    TXiFichierExterne* Fichiers = nullptr;
    std::vector<std::pair<String, uint32_t>> Enregistrements; // name, kind
    std::vector<uint32_t> Recalculs;                          // file records
    std::vector<std::pair<uint32_t, String>> Libelles;        // template, label
    std::vector<uint32_t> Documents;                          // templates rewritten
    std::vector<String> Creees;                               // predefined templates' files
};
TTraceServicesLettresTypes g_traceLettresTypes;

class TServiceLettresTypesEssai : public TObjetInterfacable {
    TLX_CLASS(TServiceLettresTypesEssai, TObjetInterfacable)
public:
    TServiceLettresTypesEssai() : TObjetInterfacable(true) {}
};

// The store and the template service under their interfaces.
class TListeServicesLettresTypesEssai : public TObjetInterfacable, public virtual IListeServicesInvocables {
    TLX_CLASS(TListeServicesLettresTypesEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables)
public:
    TListeServicesLettresTypesEssai() : TObjetInterfacable(true), FService(new TServiceLettresTypesEssai) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IIDServiceFichierExterneStocke || AGuid == IIDServiceLettreTypeStocke
                       ? ComPtr<IInterface>(static_cast<IInterface*>(FService.get()))
                       : nullptr;
    }

private:
    ComPtr<TServiceLettresTypesEssai> FService;
};

// Installs the stand-ins' calls for the test's life.
struct TAppelsLettresTypesEssai {
    TAppelsLettresTypesEssai() {
        g_traceLettresTypes = {};
        TypeAppelsServicesLettreType appels;
        appels.CreerEnregistrement = [](IInterface*, const String& ANom, uint32_t AGenre) {
            g_traceLettresTypes.Enregistrements.push_back({ANom, AGenre});
            TypeFichierExterne f{};
            g_traceLettresTypes.Fichiers->RemplirArticleDefaut(f);
            f.Genre = AGenre;
            f.CheminRelatif = ANom;
            return g_traceLettresTypes.Fichiers->CreerArticle(f);
        };
        appels.ModifierEnregistrement = [](IInterface*, uint32_t AFichier, TFluxSerialisable*) {
            g_traceLettresTypes.Recalculs.push_back(AFichier);
            return false;
        };
        appels.ModifierLibelle = [](IInterface*, uint32_t ALettre, const String& ALibelle) {
            g_traceLettresTypes.Libelles.push_back({ALettre, ALibelle});
        };
        appels.ModifierEnregistrementStreamFichier = [](IInterface*, uint32_t ALettre, TFluxSerialisable*) {
            g_traceLettresTypes.Documents.push_back(ALettre);
        };
        appels.CreerPredefinie = [](IInterface*, const TLettreTypePredefinie& AModele, TFluxSerialisable*,
                                    const TDateTime&) {
            g_traceLettresTypes.Creees.push_back(AModele.NomFichier);
            return uint32_t(0);
        };
        InstallerAppelsServicesLettreType(appels);
    }
    ~TAppelsLettresTypesEssai() { InstallerAppelsServicesLettreType({}); }
};

void EcrireDocumentLettreTypeEssai(const String& AChemin, const std::string& AContenu) {
    std::filesystem::create_directories(std::filesystem::path(CheminSysteme(AChemin)).parent_path());
    std::ofstream(CheminSysteme(AChemin), std::ios::binary) << AContenu;
}

} // namespace

TLX_CLASS_IMPL(TServiceLettresTypesEssai)
TLX_CLASS_IMPL(TListeServicesLettresTypesEssai)

TEST(AppelsServicesLettreType, OlderTemplatesRecordTheirDocumentsThroughTheStore) {
    TAppelsLettresTypesEssai appels;
    ComPtr<TListeServicesLettresTypesEssai> liste(new TListeServicesLettresTypesEssai);
    TDossierBrvEssai dossier;
    const String racine = FromUtf8(dossier.Chemin);
    EcrireDocumentLettreTypeEssai(racine + u"/Courrier/ABS_MDS.COU", "modele");
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    ConfigurerCourriersEssai(*c.BaseXi, racine);
    c.BaseXi->SetListeServices(liste.get());
    g_traceLettresTypes.Fichiers = c.BaseXi->FichiersExternes;
    auto ancienne = [](uint32_t AIdent, std::u16string_view AFichier) {
        TypeNetLettreTypeVRTAvant12_0_0 v{};
        v.Ident = AIdent;
        v.Libelle = CourteEssai<20>(u"Absences stagiaire");
        v.Categorie = 15;
        v.NomDuFichier = CourteEssai<255>(AFichier);
        return RecordAncien(v);
    };
    const ComPtr<IResultat> resultat =
        LireSection(c, u"LETTRETYPE",
                    Section({ancienne(3, u" ABS_MDS.COU "), ancienne(4, u"..\\Hors.COU")}, true));
    EXPECT_NE(Arbre(resultat.get()).find(u"..\\Hors.COU"), String::npos) << "a refused name is reported";
    ASSERT_EQ(g_traceLettresTypes.Enregistrements.size(), 1u) << "the refused name never reaches the store";
    EXPECT_EQ(g_traceLettresTypes.Enregistrements[0], (std::pair<String, uint32_t>{u"ABS_MDS.COU", 2u}));
    TXiLettreType& T = *c.BaseXi->XiLettreType();
    ASSERT_EQ(T.NombreArticles(), 1u);
    TypeLettreTypeCP l{};
    T.LireArticle(T.NumeroDeIdent(3), l);
    EXPECT_EQ(g_traceLettresTypes.Recalculs, std::vector<uint32_t>{l.NumeroFichierExterne});
    EXPECT_FALSE(l.FichierPresent) << "the store's answer";
    c.BaseXi->SetListeServices(nullptr);
}

TEST(AppelsServicesLettreType, PredefinedTemplatesAreMadeRenamedAndPutBackThroughTheService) {
    TAppelsLettresTypesEssai appels;
    ComPtr<TListeServicesLettresTypesEssai> liste(new TListeServicesLettresTypesEssai);
    TDossierBrvEssai dossier;
    const String racine = FromUtf8(dossier.Chemin);
    EcrireDocumentLettreTypeEssai(racine + u"/Courrier/PROF_MDP.COU", "mot de passe");
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    ConfigurerCourriersEssai(B, racine);
    TXiLettreType& lettres = *B.XiLettreType();
    const ComPtr<IGestionnaireArticlesInitiaux> gestionnaire(
        new TGestionnaireArticlesInitiauxLettreType(&B, PVQ_TLX));

    B.SetListeServices(liste.get());
    gestionnaire->Creer(false);
    EXPECT_EQ(g_traceLettresTypes.Creees, std::vector<String>{u"PROF_MDP.COU"});
    EXPECT_EQ(lettres.NombreArticles(), 0u) << "nothing written past the service";

    // Made by the table itself without the service, then renamed and its document lost, which
    // the reference copy gives back.
    B.SetListeServices(nullptr);
    gestionnaire->Creer(false);
    const uint32_t mdp = lettres.LettreTypeDeDestinataireEtOrigine(GIM_Professeur, OCLT_Pre_ProfMotDePasse);
    ASSERT_NE(mdp, 0u);
    TypeLettreTypeCP l{};
    lettres.LireArticle(mdp, l);
    l.Libelle = u"Mot de passe (ancien)";
    lettres.ModifierArticle(mdp, l);
    std::filesystem::remove(CheminSysteme(B.FichiersExternes->CheminComplet(l.NumeroFichierExterne)));
    EcrireDocumentLettreTypeEssai(racine + u"/Originaux/PROF_MDP.COU", "mot de passe"); // the reference copy
    B.SetListeServices(liste.get());
    gestionnaire->Creer(false);
    EXPECT_EQ(g_traceLettresTypes.Libelles, (std::vector<std::pair<uint32_t, String>>{{mdp, u"Mot de passe"}}));
    EXPECT_EQ(g_traceLettresTypes.Documents, std::vector<uint32_t>{mdp});
    EXPECT_EQ(g_traceLettresTypes.Creees.size(), 1u);
    B.SetListeServices(nullptr);
}

// A predefined template's document that the table writes itself, on a disk that cannot take it
// whole (files capped below its size): no part of it is left to pass for the document, and the
// next opening puts the whole document there.
TEST(AppelsServicesLettreType, ADocumentThatCannotBeWrittenWholeIsPutBackWholeLater) {
    TDossierBrvEssai dossier;
    const String racine = FromUtf8(dossier.Chemin);
    const std::string modele(64 * 1024, 'm');
    std::filesystem::create_directories(CheminSysteme(racine + u"/Courrier"));
    EcrireDocumentLettreTypeEssai(racine + u"/Originaux/PROF_MDP.COU", modele); // the reference copy
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    ConfigurerCourriersEssai(B, racine);
    const ComPtr<IGestionnaireArticlesInitiaux> gestionnaire(new TGestionnaireArticlesInitiauxLettreType(&B, PVQ_TLX));
    const std::filesystem::path document(CheminSysteme(racine + u"/Courrier/PROF_MDP.COU"));
    {
        const TPlafondFichiers plafond(4096);
        gestionnaire->Creer(false);
    }
    EXPECT_FALSE(std::filesystem::exists(document));
    gestionnaire->Creer(false);
    std::ifstream lu(document, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(lu), {}) == modele);
}


#pragma once
// A school base with every service, served by the data server while a test imports text files
// into it; pupils created as the base stores them.

#include "exchange/framework/SauvegardeFormat.h"
#include "exchange/timetable/ChampImport3Etats.h"
#include "exchange/timetable/ImportEleve.h"
#include "exchange/timetable/ImportProfesseur.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/rtl/DateTime.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/documents/CablageServicesDocuments.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace import_en_service_essai {

using namespace essai_services;

// Every service of a loaded base, and its document store for the report.
struct TBaseImportServiEssai : TBasePersonnesEssai {
    TBaseImportServiEssai() {
        Couple.BaseXi->FichiersExternes->SetInstanciateurConfiguration(Instanciateur.get());
        Couple.BaseXi->FichiersExternes->InitialiserConfiguration(Dossier.Nom("ecole"));
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        CreerServicesDocuments(Liste.get(), Base(), Controle.get());
    }
    ~TBaseImportServiEssai() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
};

class TImportEnServiceEssai : public TServeurBaseEssai<TBaseImportServiEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai<TBaseImportServiEssai>::SetUp();
        EnService.emplace(B.Base(), 3);
    }
    void TearDown() override {
        EnService.reset();
        TServeurBaseEssai<TBaseImportServiEssai>::TearDown();
    }

    // ";" between values, no header; column i+1 feeds the i-th field named (nil: not mapped).
    // The number of lines accepted.
    template <class I>
    int32_t Importer(const std::string& ATexte, const String& ALibelle,
                     const std::function<std::vector<TChampImport*>(I&)>& AColonnes) {
        const std::string texte = "\xEF\xBB\xBF" + ATexte;
        TMemoryStream flux;
        flux.WriteBuffer(texte.data(), int32_t(texte.size()));
        flux.SetPosition(0);
        TViewImportSimulation vue(tsiTexteAvecSeparateur);
        vue.ViewSourceTxt()->FSeparateurChamps = u';';
        vue.ViewSourceTxt()->FAvecEntete = false;
        vue.SetFichier(&flux, u"import.txt");
        TViewImportExportTable table(ALibelle, ClassOf<I>(), I::Colonnes(), {});
        auto* import = dynamic_cast<I*>(table.Table());
        EXPECT_TRUE(import);
        if (!import) return -1;
        std::unique_ptr<TSourceImport> source = vue.InitSourceImport(false);
        TCorrespondanceImport correspondance(false);
        TCorrespondanceImport* c = &correspondance;
        source->InitialiserCorrespondance(c);
        const std::vector<TChampImport*> champs = AColonnes(*import);
        for (size_t i = 0; i < champs.size(); ++i)
            if (champs[i]) correspondance.Associer(IntToStr(int32_t(i + 1)), champs[i]);
        Rapport = std::make_unique<TRapportDetaille>();
        Rapport->DefinitionTable(&vue, &table, &correspondance);
        import->SetRapportDetaille(Rapport.get());
        return import->LancerImport(source.get(), &correspondance, nullptr);
    }
    int32_t ImporterEleves(const std::string& ATexte,
                           const std::function<std::vector<TChampImport*>(TImportEleve&)>& AColonnes) {
        return Importer<TImportEleve>(ATexte, u"Elèves", AColonnes);
    }
    // Name, first name, birth date, national number.
    int32_t ImporterIdentites(const std::string& ATexte) {
        return ImporterEleves(ATexte, [](TImportEleve& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDateNaiss, I.FNumNation};
        });
    }

    uint32_t NouvelEleve(const String& ANom, const String& APrenom, TDateTime ANaissance,
                         const String& ANumeroNational = {}, bool ARedoublant = false) {
        TypeEleve e{};
        B.Eleves()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ANaissance;
        e.NumeroNational = ANumeroNational;
        e.ScolariteActive.Redoublant = ARedoublant;
        const String login = u"e" + IntToStr(int32_t(++Logins));
        e.NumeroAuthentifiant = Authentifiant(GAut_Brivel, login);
        e.NumeroAuthentifiantENT = Authentifiant(GAut_ENT, u"ENT" + login);
        return B.Eleves()->CreerArticle(e);
    }
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre, const String& ALogin) {
        TypeAuthentifiant a = B.Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, AGenre);
        a.Login.DeChaine(ALogin);
        return B.Base()->XiAuthentifiant()->CreerArticle(a);
    }
    std::vector<uint32_t> Homonymes(const String& ANom, const String& APrenom) {
        std::vector<uint32_t> numeros;
        for (uint32_t n : *B.Eleves())
            if (B.Eleve(n).Nom == ANom && B.Eleve(n).Prenom == APrenom) numeros.push_back(n);
        return numeros;
    }

    std::optional<TBaseEnServiceEssai> EnService;
    size_t Logins = 0;
    std::unique_ptr<TRapportDetaille> Rapport;
};

} // namespace import_en_service_essai

#pragma once
// A school base with every service and its document store, served by the data server, and a
// headless run of a timetable import over a delimited text into it.

#include "exchange/framework/SimulationImport.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/RapportDetaille.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/documents/CablageServicesDocuments.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace import_tlx_essai {

using namespace essai_services;
using essai_serveur::TClientServeurEssai;

struct TBaseImportTlxEssai : TBasePersonnesEssai {
    TBaseImportTlxEssai() {
        Couple.BaseXi->FichiersExternes->SetInstanciateurConfiguration(Instanciateur.get());
        Couple.BaseXi->FichiersExternes->InitialiserConfiguration(Dossier.Nom("ecole"));
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        CreerServicesDocuments(Liste.get(), Base(), Controle.get());
    }
    // The services go before the stand-ins they hold.
    ~TBaseImportTlxEssai() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
};

class TImportTlxEssai : public TServeurBaseEssai<TBaseImportTlxEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai<TBaseImportTlxEssai>::SetUp();
        EnService.emplace(B.Base(), 3);
    }
    void TearDown() override {
        EnService.reset();
        TServeurBaseEssai<TBaseImportTlxEssai>::TearDown();
    }

    // The text (UTF-8 after a byte-order mark unless it starts with one or SansMarque; Entetes header lines,
    // values split by ASeparateur, the values of a list by ",") imported under the table's label; column i+1
    // feeds the i-th field named (nil: not mapped), then Correspondance, when set, makes the
    // mapping its own (a saved one, say). The number of lines accepted.
    template <class I>
    int32_t Importer(const std::string& ATexte, const String& ALibelle,
                     const std::function<std::vector<TChampImport*>(I&)>& AColonnes, char16_t ASeparateur = u'\t') {
        const std::string bom = "\xEF\xBB\xBF";
        const bool marque = SansMarque || ATexte.starts_with(bom) || ATexte.starts_with("\xFF\xFE");
        const std::string texte = marque ? ATexte : bom + ATexte;
        TMemoryStream flux;
        flux.WriteBuffer(texte.data(), int32_t(texte.size()));
        flux.SetPosition(0);
        TViewImportSimulation vue(tsiTexteAvecSeparateur);
        vue.ViewSourceTxt()->FSeparateurChamps = ASeparateur;
        vue.ViewSourceTxt()->FAvecEntete = Entetes > 0;
        vue.ViewSourceTxt()->FNePasImporterXPremieresLignes = Entetes;
        vue.SetFichier(&flux, u"import.txt");
        if (vue.OptionsFormat()) vue.OptionsFormat()->FSeparateurListe = u',';
        TViewImportExportTable table(ALibelle, ClassOf<I>(), I::Colonnes(), {});
        auto* import = dynamic_cast<I*>(table.Table());
        EXPECT_TRUE(import);
        if (!import) return -1;
        std::unique_ptr<TSourceImport> source = vue.InitSourceImport(false);
        if (Options) source->FOptionsFormat = Options;
        TCorrespondanceImport correspondance(false);
        TCorrespondanceImport* c = &correspondance;
        source->InitialiserCorrespondance(c);
        const std::vector<TChampImport*> champs = AColonnes(*import);
        for (size_t i = 0; i < champs.size(); ++i)
            if (champs[i]) correspondance.Associer(IntToStr(int32_t(i + 1)), champs[i]);
        if (Correspondance) Correspondance(*import, correspondance);
        Rapport = std::make_unique<TRapportDetaille>();
        Rapport->DefinitionTable(&vue, &table, &correspondance);
        import->SetRapportDetaille(Rapport.get());
        return import->LancerImport(source.get(), &correspondance, nullptr);
    }

    // The report stored with the base under the label, read back (nil when none).
    std::unique_ptr<TRapportDetaille> RapportStocke(const String& ALibelle) {
        auto relu = std::make_unique<TRapportDetaille>();
        return relu->RestaurerDepuisFichier(B.Base(), ALibelle) ? std::move(relu) : nullptr;
    }

    // The report's line of that number, as XML (empty when none).
    static String LigneDuRapport(const TRapportDetaille& ARapport, int32_t ANumero) {
        for (const TNoeudXML& l : ARapport.Document().DocumentElement().SelectNodes(u"Lecture/Ligne"))
            if (l.GetAttribute(u"numero") == IntToStr(ANumero)) return l.Xml();
        return {};
    }

    // The other client, logged in; the commits it has seen.
    TClientServeurEssai& Temoin(size_t& AVues) {
        TClientServeurEssai& temoin = NouveauClient();
        EXPECT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        AVues = Notifications(temoin);
        return temoin;
    }

    std::optional<TBaseEnServiceEssai> EnService;
    std::unique_ptr<TRapportDetaille> Rapport;
    std::function<void(TImport&, TCorrespondanceImport&)> Correspondance;
    // The text imported as it is, without the byte-order mark put before it.
    bool SansMarque = false;
    // The header lines the text begins with.
    int32_t Entetes = 0;
    // The run's options in place of the view's (the timetable's own, say); not owned.
    TOptionsFormatImportExport* Options = nullptr;
};

} // namespace import_tlx_essai

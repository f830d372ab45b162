#include "ui/echanges/galerie/BasesGalerie.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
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

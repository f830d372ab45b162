// A document of the national staff-and-services system as its import reads it from disk: the first
// byte chooses the system (bit 0: the other school system), the reading (bit 1: an export document
// read back, else an import document) and the trace (bit 2); the rest is the file's bytes. The
// document is loaded bounded (no document type, no entity, depth, text and size limits), its root
// checked, validated against the exchange's own schema and walked into the exchange tables, with
// no base behind them; the tables are freed.

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/files/NomsFichiers.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(national_services_xml)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const std::filesystem::path chemin = DossierFuzz() / "services.xml";
    EcrireFichier(chemin, AData + 1, ATaille - 1);
    echange_national::TReglagesLectureSTS::DossierSchemas = FromUtf8(TLX_SCHEMAS_STS);
    try {
        echange_national::TImportExport controleur(nullptr);
        controleur.SetTraitement((AData[0] & 1) ? IE_PROECO : IE_STSWEB,
                                 (AData[0] & 2) ? TG_ImporterFichier_STS_Tlx : TG_ConstruireBase);
        controleur.FAvecTrace = (AData[0] & 4) != 0;
        ComPtr<IErreurStatut> erreur;
        controleur.OuvrirLesTables(erreur);
        if (!erreur) controleur.LireDocument(CheminDeSysteme(chemin.string()), erreur);
    } catch (const Exception&) {
    }
    // The transient records' tables go with each input, as the other import targets do.
    TGestionnaireTablesTransitoires::Finaliser();
    return 0;
}

void TLX_FUZZ_GRAINES(national_services_xml)(std::vector<TGraine>& AGraines) {
    namespace d = documents_sts_essai;
    const d::TEcole ecole = d::EcoleEssai();
    d::TEcole proeco = ecole;
    proeco.UAJ = "0750002B";
    proeco.Divisions.resize(1);
    d::TEcole exportee = ecole;
    exportee.Racine = "TLX_STS";
    const std::pair<const char*, std::pair<uint8_t, std::string>> graines[] = {
        {"ecole.xml", {0x04, d::Document(ecole)}},
        {"proeco.xml", {0x05, d::Document(proeco)}},
        {"export.xml", {0x06, d::Document(exportee)}},
        {"contrat_inconnu.xml",
         {0x04, d::Variante(d::Document(ecole), "<CODE_CONTRAT>10</CODE_CONTRAT>", "<CODE_CONTRAT>77</CODE_CONTRAT>")}},
        // Refused ones, as the reading tests write them: a mandatory element missing, a document type.
        {"sans_nom.xml", {0x04, d::Variante(d::Document(ecole), "<NOM_USAGE>DUPONT</NOM_USAGE>", "")}},
        {"entite.xml",
         {0x04, d::Variante(d::Variante(d::Document(ecole), "<STS_TLX>",
                                        "<!DOCTYPE STS_TLX [<!ENTITY s SYSTEM \"file:///nonexistent\">]><STS_TLX>"),
                            "<NOM_USAGE>DUPONT</NOM_USAGE>", "<NOM_USAGE>&s;</NOM_USAGE>")}},
    };
    for (const auto& [nom, contenu] : graines) {
        TBytes octets{contenu.first};
        octets.insert(octets.end(), contenu.second.begin(), contenu.second.end());
        AGraines.push_back({nom, octets});
    }
}

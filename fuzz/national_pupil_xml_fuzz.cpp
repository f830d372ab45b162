// A national pupil export as the import reads it from disk: the first byte chooses which of the
// seven files the rest is taken for (its root element need not match), the rest is the file's
// bytes. The file is probed, then read into the import base by SAX (no DTD, no entity, depth,
// text and size limits) and the one-establishment check runs; the base is freed.

#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

namespace {
constexpr const char16_t* RacinesNationalesFuzz[] = {
    u"BEE_GEOGRAPHIQUE", u"BEE_ETABLISSEMENTS", u"BEE_COMMUN",      u"BEE_NOMENCLATURES",
    u"BEE_STRUCTURES",   u"BEE_ELEVES",         u"BEE_RESPONSABLES"};
} // namespace

extern "C" int TLX_FUZZ_ENTREE(national_pupil_xml)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const std::filesystem::path chemin = DossierFuzz() / "national.xml";
    EcrireFichier(chemin, AData + 1, ATaille - 1);
    const String fichier = CheminDeSysteme(chemin.string());
    try {
        TBaseSconetEssai base;
        base.AvecTraces = (AData[0] & 0x80) != 0;
        base.Chemins[RacinesNationalesFuzz[(AData[0] & 0x7F) % 7]] = fichier;
        base.CreerFichiers();
        std::vector<TFichierXML*> candidats;
        for (auto& f : base.Fichiers) candidats.push_back(f.get());
        TInfosFichierSconet infos;
        String message;
        TBaseDbXMLSconet::LireInfosFichier(fichier, candidats, nullptr, message, infos);
        base.LibererFichiers();
        bool abandon;
        ComPtr<IErreurStatut> erreur;
        base.Importer(abandon, erreur);
    } catch (const Exception&) {
    }
    // The transient articles' tables go with each input: this program's modules initialise in an
    // order where, left to the end of the process, they would outlive the collection service.
    TGestionnaireTablesTransitoires::Finaliser();
    return 0;
}

void TLX_FUZZ_GRAINES(national_pupil_xml)(std::vector<TGraine>& AGraines) {
    const auto fichiers = fichiers_nationaux_essai::SeptFichiers();
    for (size_t i = 0; i < fichiers.size(); ++i) {
        TBytes octets{uint8_t(0x80 | i)};
        octets.insert(octets.end(), fichiers[i].second.begin(), fichiers[i].second.end());
        AGraines.push_back({fichiers[i].first + ".xml", octets});
    }
}

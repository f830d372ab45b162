// The programme file: the input as "Programmes.xml" (on /dev/shm) read bounded by the
// progression folders' reader (size, depth, no document type or entity), then walked as the
// folder service walks it: the levels, each level's subjects by label (quotes and all), and
// each subject's programme down to its contents.

#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "services/progressions/FichierProgrammes.h"

extern "C" int TLX_FUZZ_ENTREE(programmes_xml)(const uint8_t* AData, size_t ATaille) {
    const std::filesystem::path chemin = DossierFuzz() / "Programmes.xml";
    EcrireFichier(chemin, AData, ATaille);
    TFichierProgrammes::DefinirDossierEssai(FromUtf8(DossierFuzz().string() + "/"));
    try {
        const TDocumentXML document = TFichierProgrammes::Charger();
        uint32_t dossiers = 0;
        for (const String& niveau : TFichierProgrammes::Niveaux(document))
            for (const TNoeudXML& m : TFichierProgrammes::Matieres(document, niveau))
                if (const TNoeudXML matiere = TFichierProgrammes::Matiere(document, niveau, m.GetAttribute(u"Libelle")))
                    TFichierProgrammes::Parcourir(
                        matiere, 0, [&](const String&, uint32_t) { return ++dossiers; },
                        [](const String&, const String*, uint32_t) {});
    } catch (const Exception&) {
    }
    TFichierProgrammes::DefinirDossierEssai(String());
    return 0;
}

// A level with two subjects (themes, labelled and unlabelled sub-parts, groups, descriptions),
// labels with both quotes, 300 levels of nesting, and a file holding a document type.
void TLX_FUZZ_GRAINES(programmes_xml)(std::vector<TGraine>& AGraines) {
    auto graine = [&](const std::string& ANom, const std::string& AOctets) {
        AGraines.push_back({ANom, TBytes(AOctets.begin(), AOctets.end())});
    };
    graine("programme", R"(<?xml version="1.0" encoding="UTF-8"?>
<PROGRAMMES><NIVEAU Libelle="3E">
  <MATIERE Libelle="MATHS" TitreProgramme="Programme" Filiere="G">
    <T Libelle="Nombres"><P Libelle=""><C Libelle="Entiers" Descriptif="a&#13;&#10;b"/><C Libelle="G"><D Libelle="F"/></C></P>
      <P Libelle="Calcul"><C Libelle="Priorités"/></P></T>
  </MATIERE>
  <MATIERE Libelle="PHYSIQUE" TitreProgramme="P"/>
</NIVEAU></PROGRAMMES>)");
    graine("guillemets", R"(<PROGRAMMES><NIVEAU Libelle="L'un &quot;et&quot;"><MATIERE Libelle="M'&quot;" TitreProgramme="T"><T Libelle="x"/></MATIERE></NIVEAU></PROGRAMMES>)");
    std::string imbrique = R"(<PROGRAMMES><NIVEAU Libelle="3E"><MATIERE Libelle="M" TitreProgramme="T">)";
    for (int k = 0; k < 300; ++k) imbrique += "<E Libelle=\"x\">";
    for (int k = 0; k < 300; ++k) imbrique += "</E>";
    graine("imbrique", imbrique + "</MATIERE></NIVEAU></PROGRAMMES>");
    graine("dtd", R"(<!DOCTYPE PROGRAMMES [<!ENTITY e "x">]><PROGRAMMES><NIVEAU Libelle="&e;"/></PROGRAMMES>)");
}

// The export document written from the exchange tables: the writer tree of the element table,
// the document's exact bytes, its validity against the project's schema and its reading back
// into the same records.

#include "exchange/echangenational/ArticleImportExport.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/XMLWriter.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"
#include "platform/tests/PlafondFichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;

// An export document as the writer lays it out (two blanks a level).
const std::string cDocument = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<TLX_STS>
  <PARAMETRES>
    <UAJ>0750001A</UAJ>
    <ANNEE_SCOLAIRE>2024</ANNEE_SCOLAIRE>
    <APPLICATION_SOURCE>EDITEUR_PRIVE</APPLICATION_SOURCE>
  </PARAMETRES>
  <DONNEES>
    <HORAIRES>
      <HORAIRE JOUR="1">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>0855</FIN_COURS>
      </HORAIRE>
    </HORAIRES>
    <ALTERNANCES>
      <ALTERNANCE CODE="H">
        <LIBELLE_COURT>H</LIBELLE_COURT>
        <LIBELLE_LONG>Hebdomadaire</LIBELLE_LONG>
        <SEMAINES/>
      </ALTERNANCE>
    </ALTERNANCES>
    <INDIVIDUS>
      <INDIVIDU ID="1001">
        <INDEMNITES/>
        <ARES/>
      </INDIVIDU>
    </INDIVIDUS>
    <STRUCTURE>
      <DIVISIONS>
        <DIVISION CODE="3A">
          <SERVICES>
            <SERVICE CODE_MATIERE="020700" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>2.5</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="epp" ID="1001">
                  <HEURES_AGENT>2.5</HEURES_AGENT>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>
                      <JOUR>1</JOUR>
                      <HEURE_DEBUT>0800</HEURE_DEBUT>
                      <DUREE>0100</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </DIVISION>
        <DIVISION CODE="3B">
          <SERVICES/>
        </DIVISION>
      </DIVISIONS>
      <GROUPES>
        <GROUPE CODE="ANG1">
          <LIBELLE_LONG>ANGLAIS GROUPE 1</LIBELLE_LONG>
          <EFFECTIF_PREVU>22</EFFECTIF_PREVU>
          <EFFECTIF_MAX_TLX>24</EFFECTIF_MAX_TLX>
          <DIVISIONS_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3A">
              <EFFECTIF_PREVU>12</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
          </DIVISIONS_APPARTENANCE>
          <SERVICES>
            <SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>1.5</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="epp" ID="1001">
                  <HEURES_AGENT>1.5</HEURES_AGENT>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </GROUPE>
      </GROUPES>
    </STRUCTURE>
  </DONNEES>
</TLX_STS>
)";

// What the writer makes of it: an individual without allowance is not written.
std::string Ecrit() {
    std::string ecrit = cDocument;
    const std::string individus = "    <INDIVIDUS>\n      <INDIVIDU ID=\"1001\">\n        <INDEMNITES/>\n        <ARES/>\n"
                                  "      </INDIVIDU>\n    </INDIVIDUS>\n";
    ecrit.replace(ecrit.find(individus), individus.size(), "    <INDIVIDUS/>\n");
    return ecrit;
}

// The controller reading export documents back, its tables filled from one.
struct TExportEssai {
    TExportEssai() {
        TReglagesLectureSTS::DossierSchemas = FromUtf8(TLX_TEST_DATA "/echangenational/schema");
        Controleur.FExporterLTlx = true;
    }
    ComPtr<IErreurStatut> Lire(const std::string& ADocument) {
        ComPtr<IErreurStatut> erreur;
        Controleur.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
        Controleur.OuvrirLesTables(erreur);
        if (erreur) return erreur;
        Controleur.LireDocument(FromUtf8(Dossier.Ecrire("tlx.xml", ADocument)), erreur);
        if (erreur) return erreur;
        // What reading an export back keeps nothing of (the individuals' kind, the establishment
        // and the year, written straight into PARAMETRES), as the export's tables hold it.
        TTableImportExport* individus = Controleur.TrouverTableDeTypeArticle(AR_INDIVIDU);
        for (const uint32_t n : individus->Numeros()) {
            individus->Enregistrement(n, &Controleur)->Convertir(0, u"epp", erreur);
            if (erreur) return erreur;
        }
        for (const auto& [texte, type] : {std::pair{u"0750001A", AR_UAJ}, std::pair{u"2024", AR_ANNEE_SCOLAIRE}}) {
            TTableImportExport* table = Controleur.TrouverTableDeTypeArticle(type);
            if (table->NombreArticles() != 0) continue;
            const uint32_t n = Controleur.GetNumeroArticle(texte, type, true, erreur, true);
            if (erreur) return erreur;
            table->Enregistrement(n, &Controleur)->Convertir(0, texte, erreur);
            if (erreur) return erreur;
        }
        return erreur;
    }
    TImportExport Controleur{nullptr};
    d::TDossierEssai Dossier;
};

// The document's lines end in CRLF, as the project's documents are written.
std::string EnCRLF(const std::string& ATexte) {
    std::string r;
    for (const char c : ATexte) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// The number of records of each table, by kind.
std::map<TypeArticle, int32_t> Nombres(const TImportExport& AControleur) {
    std::map<TypeArticle, int32_t> n;
    for (const TTableImportExport* t : AControleur.ListeDesTables()) n[t->FTypeArticle] = t->NombreArticles();
    return n;
}

// The distinct writers of a name in the tree, each with its number of parents.
void WritersDeNom(TCustomWriter* AWriter, const String& ANom, std::set<TXMLWriter*>& ATrouves) {
    auto* w = static_cast<TXMLWriter*>(AWriter);
    if (w->NomBalise() == ANom) ATrouves.insert(w);
    for (TCustomWriter* fils : AWriter->FListeFils) WritersDeNom(fils, ANom, ATrouves);
}

TEST(EcritureSTS, TheDocumentWrittenFromTheTablesIsValidAndReadsBackToTheSameRecords) {
    TExportEssai e;
    e.Controleur.FExporterLesSalles = true; // no room: the rooms' table is left out
    e.Controleur.FAvecTrace = true;
    ASSERT_EQ(e.Lire(cDocument), nullptr);
    ComPtr<IErreurStatut> erreur;
    TXMLWriter racine(&e.Controleur, nullptr, *e.Controleur.GetListeAssociationsCleBase()->GetInfoBaliseRacine());
    racine.ImporterStructure(erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    EXPECT_EQ(racine.Document().XmlOctets(), EnCRLF(Ecrit()));

    TErreurAnalyseXML invalide;
    EXPECT_TRUE(racine.Document().ValiderSchema(FromUtf8(TLX_TEST_DATA "/echangenational/schema/tlx_sts.xsd"), invalide))
        << ToUtf8(invalide.Raison);

    // One SERVICES writer under both DIVISION and GROUPE; its services counted through each.
    std::set<TXMLWriter*> services;
    WritersDeNom(&racine, u"SERVICES", services);
    ASSERT_EQ(services.size(), 1u);
    std::vector<String> parents;
    for (TCustomWriter* p : (*services.begin())->FListeParent) parents.push_back(static_cast<TXMLWriter*>(p)->NomBalise());
    EXPECT_EQ(parents, (std::vector<String>{u"DIVISION", u"GROUPE"}));
    // A table's records count for its table element and for its record element, but for the
    // establishment's and the year's (a record written straight into PARAMETRES).
    const std::map<TypeArticle, int32_t> lus = Nombres(e.Controleur);
    int32_t attendu = -lus.at(AR_UAJ) - lus.at(AR_ANNEE_SCOLAIRE);
    for (const auto& [type, nombre] : lus) attendu += 2 * nombre;
    attendu += 2 * (lus.at(AR_SERVICE) + lus.at(AR_ENSEIGNANT) + lus.at(AR_COURS));
    EXPECT_EQ(racine.NombreTotalArticlesAEcrire(), attendu);

    const std::string chemin = e.Dossier.Chemin + "/TLX_vers_STS_0750001A_2024.xml";
    racine.SaveToFile(FromUtf8(chemin), erreur);
    ASSERT_EQ(erreur, nullptr);
    std::ifstream fichier(chemin, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    EXPECT_EQ(octets, EnCRLF(Ecrit()));
    ASSERT_FALSE(e.Controleur.LignesTrace().empty());
    EXPECT_EQ(e.Controleur.LignesTrace().back(), u"Sauvegarde fichier XML dans " + FromUtf8(chemin));

    // Read back, the structure and its services are those written (the teachers of the services
    // go with the individuals, which reading an export document back takes from elsewhere).
    TExportEssai relu;
    ASSERT_EQ(relu.Lire(octets), nullptr);
    const std::map<TypeArticle, int32_t> relus = Nombres(relu.Controleur);
    for (const TypeArticle type : {AR_HORAIRE, AR_ALTERNANCE, AR_DIVISION, AR_GROUPE, AR_DIVISION_APPARTENANCE,
                                   AR_SERVICE, AR_UAJ, AR_ANNEE_SCOLAIRE})
        EXPECT_EQ(relus.at(type), lus.at(type)) << ToUtf8(NomTypeArticle(type));
    EXPECT_GE(relus.at(AR_SERVICE), 2);
}

TEST(EcritureSTS, ADocumentNotBuiltIsNotSaved) {
    TExportEssai e;
    ASSERT_EQ(e.Lire(cDocument), nullptr);
    TXMLWriter racine(&e.Controleur, nullptr, *e.Controleur.GetListeAssociationsCleBase()->GetInfoBaliseRacine());
    ComPtr<IErreurStatut> erreur;
    racine.SaveToFile(FromUtf8(e.Dossier.Chemin + "/x.xml"), erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurAffichee);
    EXPECT_TRUE(MessageSTS(erreur.get()).starts_with(u"Erreur à l'écriture du XML pour STS"));
    racine.ImporterStructure(erreur);
    ASSERT_EQ(erreur, nullptr);
    racine.SaveToFile(FromUtf8(e.Dossier.Chemin + "/absent/x.xml"), erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(ToUtf8(MessageSTS(erreur.get())), "Erreur d'ecriture du fichier XML " + e.Dossier.Chemin + "/absent/x.xml");
}

// The controller's road: the document written from its open tables, saved to a file or handed
// out as bytes; without a document, or into a folder that does not exist, the error is shown.
TEST(EcritureSTS, TheControllerWritesAndSavesTheDocument) {
    TExportEssai e;
    d::TDossierEssai dossier;
    ComPtr<IErreurStatut> erreur;
    const String chemin = FromUtf8(dossier.Chemin + "/TLX_vers_STS.xml");
    e.Controleur.SaveToFile(chemin, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(MessageSTS(erreur.get()),
              u"Erreur à l'écriture du XML pour STSWEB : le XML n'a pas été correctement généré.");
    auto* dialogues = static_cast<TDialoguesSTSSansFenetre*>(e.Controleur.Dialogues());
    ASSERT_EQ(dialogues->Messages.size(), 1u);
    EXPECT_EQ(dialogues->Messages[0].second, u"Import Export : Erreur d'écriture");

    ASSERT_EQ(e.Lire(cDocument), nullptr);
    e.Controleur.EcrireDocumentExport(erreur);
    ASSERT_EQ(erreur, nullptr);
    EXPECT_EQ(e.Controleur.FXMLDocument, EnCRLF(Ecrit()));
    e.Controleur.SaveToFile(chemin, erreur);
    ASSERT_EQ(erreur, nullptr);
    std::ifstream fichier(ToUtf8(chemin), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>()), EnCRLF(Ecrit()));
    TBytes octets;
    e.Controleur.SaveToStream(octets, erreur);
    EXPECT_EQ(std::string(octets.begin(), octets.end()), EnCRLF(Ecrit()));
    e.Controleur.SaveToFile(FromUtf8(dossier.Chemin + "/absent/TLX_vers_STS.xml"), erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(MessageSTS(erreur.get()).starts_with(u"Erreur à l'écriture du fichier XML : erreur lors de l'écriture"));

    // Saved again over the file on a disk that takes only half of it (files capped, as when it
    // is full): the error is shown and the former file stays whole, nothing left beside it.
    {
        const TPlafondFichiers plafond(rlim_t(EnCRLF(Ecrit()).size() / 2));
        e.Controleur.SaveToFile(chemin, erreur);
    }
    ASSERT_NE(erreur, nullptr);
    std::ifstream relu(ToUtf8(chemin), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(relu)), std::istreambuf_iterator<char>()) == EnCRLF(Ecrit()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin), std::filesystem::directory_iterator()),
              1);
}

} // namespace

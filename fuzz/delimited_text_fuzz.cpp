// Rows exported as delimited text, then imported back: the first byte of the input chooses the
// column separator, the list separator, the encoding of the file (UTF-8, UTF-16 LE or BE with
// their marks, read without a chosen encoding as a file is; Windows-1252, read with it chosen)
// and whether a header line is written; the rest, as UTF-8 text, holds the rows (cut at U+001E),
// their values (cut at U+001F: three free texts, then a list whose values are cut at U+001D).
// Every row must come back, each text as the encoding holds it, formula protection taken off,
// and each list value with its edge blanks (the export quotes a value that has them); but a row
// that repeats the header is refused, a file whose first value begins as another kind of
// document does is refused as no text, and the rows written blank below the last that is not,
// as a spreadsheet's empty rows under its data, are no lines.

#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/TexteDelimite.h"
#include "foundation/rtl/Encoding.h"
#include "fuzz/CibleFuzz.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

struct TLigneTexteFuzz {
    String Textes[3];
    std::vector<String> Liste;
};

class TExportTexteFuzz : public TExport {
public:
    void DeclarerChamps() override {
        for (int i = 0; i < 3; ++i) {
            const String nom = u"Texte" + IntToStr(i + 1);
            AjouterChamp(Textes[i] = new TChampExportString(nom, nom, false));
        }
        AjouterChamp(Liste = new TChampExportListeSimple(u"Liste", u"Liste", false));
    }
    void InitialiserExport(TCibleExport*) override { FPosition = 0; }
    bool ProchainTupleExport(TCibleExport*, TCorrespondanceExport*) override {
        if (FPosition >= Lignes.size()) return false;
        const TLigneTexteFuzz& l = Lignes[FPosition++];
        for (int i = 0; i < 3; ++i) Textes[i]->FVal = l.Textes[i];
        Liste->FVal = l.Liste;
        ++FCptData;
        return true;
    }
    TChampExportString* Textes[3] = {};
    TChampExportListeSimple* Liste = nullptr;
    std::vector<TLigneTexteFuzz> Lignes;

private:
    size_t FPosition = 0;
};

std::vector<String> CouperTexteFuzz(const String& ATexte, char16_t ASeparateur) {
    std::vector<String> parties;
    size_t debut = 0;
    for (;;) {
        const size_t fin = ATexte.find(ASeparateur, debut);
        parties.push_back(ATexte.substr(debut, fin == String::npos ? String::npos : fin - debut));
        if (fin == String::npos) return parties;
        debut = fin + 1;
    }
}

constexpr char16_t SeparateursTexteFuzz[] = {u';', u',', u'\t', u'|'};

} // namespace

extern "C" int TLX_FUZZ_ENTREE(delimited_text)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0 || ATaille > 8192) return 0;
    const uint8_t choix = AData[0];
    const char16_t separateur = SeparateursTexteFuzz[choix & 3];
    const char16_t separateurListe = SeparateursTexteFuzz[(choix >> 2) & 3];
    TEncoding* const encodages[] = {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode(),
                                    TEncoding::Default()};
    TEncoding* encodage = encodages[(choix >> 4) & 3];
    const bool entete = choix & 0x40;

    auto exportation = TImportExport::Creer<TExportTexteFuzz>();
    // No text: no row, the header line alone.
    const std::vector<String> textes =
        ATaille > 1 ? CouperTexteFuzz(TexteUtf8(AData + 1, ATaille - 1), u'\x1E') : std::vector<String>();
    for (const String& ligne : textes) {
        const std::vector<String> valeurs = CouperTexteFuzz(ligne, u'\x1F');
        TLigneTexteFuzz l;
        for (size_t i = 0; i < 3 && i < valeurs.size(); ++i) l.Textes[i] = valeurs[i];
        if (valeurs.size() > 3) l.Liste = CouperTexteFuzz(valeurs[3], u'\x1D');
        exportation->Lignes.push_back(std::move(l));
        if (exportation->Lignes.size() >= 64) break;
    }
    TOptionsFormatImportExport options;
    options.FSeparateurListe = separateurListe;
    options.FOptionListe = tfelEnListe;
    TMemoryStream flux;
    {
        TCorrespondanceExport correspondance(u"Fuzz");
        for (int32_t i = 0; i < exportation->GetNbChamps(); ++i)
            correspondance.AjouterChampAExporter(exportation->GetChampExport(i));
        TCibleExportTxt cible(&flux, encodage, separateur, &options);
        cible.FAvecEntete = entete;
        exportation->FNombreTuple = -1;
        if (exportation->LancerExport(&cible, &correspondance, nullptr, nullptr) != int32_t(exportation->Lignes.size()))
            std::abort();
    }

    // A file is read without a chosen encoding: its mark tells UTF-8 and UTF-16; Windows-1252,
    // which has none, is read with it chosen.
    flux.SetPosition(0);
    std::unique_ptr<TSourceImportTxt> lue;
    try {
        lue = std::make_unique<TSourceImportTxt>(&flux, separateur, entete ? 1 : 0, &options,
                                                 encodage == TEncoding::Default() ? encodage : nullptr);
    } catch (const EExceptionImportExport& e) {
        // A first value that begins as another kind of document does ("%PDF-", "<?xml"...),
        // without a header or a mark before it: the file is refused as no text, and only so.
        if (e.Message().starts_with(u"Le fichier n'est pas un texte")) return 0;
        std::abort();
    }
    TSourceImportTxt& source = *lue;
    TCorrespondanceImport correspondance(false);
    source.InitialiserSource();
    size_t n = 0;
    const TEcrivainTexte ecrit(nullptr, encodage);
    // A row that holds nothing but blanks reads as a spreadsheet's empty row, which is no line:
    // it alone does not come back.
    const auto celluleVide = [&](const String& AValeur) {
        const String v = ProtegerFormule(ecrit.TexteEcrit(AValeur));
        return std::all_of(v.begin(), v.end(), [&](char16_t c) {
            return EstBlancDeBord(c) && c != u'\r' && c != u'\n' && c != separateur;
        });
    };
    const auto ligneVide = [&](const TLigneTexteFuzz& ALigne) {
        return ALigne.Liste.empty() &&
               std::all_of(std::begin(ALigne.Textes), std::end(ALigne.Textes), celluleVide);
    };
    const auto sauterVides = [&] {
        while (n < exportation->Lignes.size() && ligneVide(exportation->Lignes[n])) ++n;
    };
    while (source.ProchainTupleImport()) {
        sauterVides();
        const std::vector<String> lus = source.EntreeCourante();
        // A row whose texts are the column titles repeats the header: refused, never imported.
        if (source.EntreeCouranteRepeteLEntete()) {
            bool refusee = false;
            try {
                source.ImporterTuple(&correspondance);
            } catch (const EExceptionImportExport&) {
                refusee = true;
            }
            if (!refusee || n >= exportation->Lignes.size()) std::abort();
            ++n;
            continue;
        }
        source.ImporterTuple(&correspondance);
        if (n >= exportation->Lignes.size() || lus.size() != 4) std::abort();
        const TLigneTexteFuzz& l = exportation->Lignes[n++];
        for (size_t i = 0; i < 3; ++i)
            if (lus[i] != ecrit.TexteEcrit(l.Textes[i])) std::abort();
        TChampImportListe liste(u"Liste", false);
        liste.SetFrom(lus[3], &options, false);
        if (liste.GetNbValeurs() != int32_t(l.Liste.size())) std::abort();
        for (size_t i = 0; i < l.Liste.size(); ++i)
            if (liste.GetValeur(int32_t(i)) != ecrit.TexteEcrit(l.Liste[i])) std::abort();
    }
    sauterVides();
    if (n != exportation->Lignes.size()) std::abort();
    return 0;
}

// Rows the exports hold: separators, quotes and line breaks in values, formulas, lists of
// values holding the list separator or edge blanks, empty values, letters Windows-1252 has and has not.
void TLX_FUZZ_GRAINES(delimited_text)(std::vector<TGraine>& AGraines) {
    const String lignes = u"Dupont; \"Jean\"\x1F=1+1\x1F\uFEFF=2\x1FHistoire, géographie\x1D\x1D\"Arts\" plastiques\x1D espace\x1Dfin \x1E"
                          u"deux\r\nlignes\x1F'@x\x1F山田\x1F\x1E"
                          u"\x1F\x1F\x1F";
    for (uint8_t choix : {0x00, 0x45, 0x5A, 0x6F, 0x32, 0x11}) {
        TBytes octets{choix};
        const TBytes texte = OctetsUtf8(lignes);
        octets.insert(octets.end(), texte.begin(), texte.end());
        AGraines.push_back({"lignes-" + std::to_string(choix), octets});
    }
}

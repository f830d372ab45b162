// Delimited text imported from a file or the clipboard: the first byte of the input chooses
// the column separator, whether values are corrected, the header lines and the default
// encoding (the ANSI code page of a file, or the clipboard's UTF-16), the rest is the file's
// bytes, read by a text source (byte-order marks, strict decoding after one and of UTF-16,
// size and value caps), split into values (quotes, doubled quotes, unclosed quotes, quoted
// line breaks) and given to a field of every standard and list type and of the timetable's
// text grammars (class designations, alternations, weightings, structures, sites,
// disciplines); the same bytes are split again as one line, and as a list field's text. The
// rows read, written back as the text target writes them, read back the same.

#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/TexteDelimite.h"
#include "exchange/timetable/ChampImportAlternanceTlx.h"
#include "exchange/timetable/ChampImportClasseTlx.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ChampImportPonderationTlx.h"
#include "exchange/timetable/ChampImportSitesTlx.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "foundation/rtl/Encoding.h"
#include "fuzz/CibleFuzz.h"

#include <algorithm>
#include <cstdlib>

namespace {

class TImportFuzz : public TImport {
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"Nom", true, 30, 2));
        AjouterChamp(new TChampImportInteger(u"Age", false, 0, 150));
        AjouterChamp(new TChampImportDouble(u"Taille", false, 3));
        AjouterChamp(new TChampImportDate(u"Naissance", false));
        auto* duree = new TChampImportDuree(u"Duree", false);
        duree->FDureePasHoraire = TypeDuree(30.0 / 1440);
        duree->FValMax = TypeDuree(10.0 / 24);
        AjouterChamp(duree);
        AjouterChamp(new TChampImportBoolean(u"Actif", false));
        AjouterChamp(new TChampImportSexe(u"Sexe", false));
        AjouterChamp(new TChampImportTelephone(u"Tel", false, 12));
        auto* couleur = new TChampImportEnumere(u"Couleur", false);
        couleur->FListeValeurs = {{u"Rouge", nullptr}, {u"Vert", nullptr}};
        AjouterChamp(couleur);
        AjouterChamp(new TChampImportListe(u"Liste", false, 8));
        AjouterChamp(new TChampImportSalles(u"Salles", false));
        auto* multi = new TChampImportMulti(u"Code", false);
        multi->InitSousChamps(u'/', {u"A", u"B"}, {3, 5});
        AjouterChamp(multi);
        AjouterChamp(new TChampImportClasseTlx(u"Classe", false));
        AjouterChamp(new TChampImportAlternanceTlx(u"Alternance", false, 36));
        AjouterChamp(new TChampImportPonderationTlx(u"Ponderation", false, true));
        AjouterChamp(new TChampImportStructuresTlx(u"Structures", false));
        AjouterChamp(new TChampImportSitesTlx(u"Sites", false));
        AjouterChamp(new TChampImportDisciplineTlx(u"Discipline", false));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
    bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
        for (int32_t i = 0; i < GetNbChamps(); ++i)
            if (auto* champ = dynamic_cast<TChampImport*>(GetChamp(i))) champ->StrValeur();
        return true;
    }
};

constexpr char16_t SeparateursFuzz[] = {u';', u',', u'\t', u'|'};

// The rows of a text, every line a tuple.
std::vector<std::vector<String>> LignesTexteImportFuzz(TStream& AFlux, char16_t ASeparateur, TEncoding* ADefaut) {
    TOptionsFormatImportExport options;
    TSourceImportTxt source(&AFlux, ASeparateur, 0, &options, ADefaut);
    TCorrespondanceImport correspondance(false);
    source.InitialiserSource();
    std::vector<std::vector<String>> lignes;
    while (source.ProchainTupleImport()) {
        lignes.push_back(source.EntreeCourante());
        source.ImporterTuple(&correspondance);
    }
    return lignes;
}

// What was read is exported again (formulas protected, UTF-16 with its mark) and imported back.
void AllerRetourTexteImportFuzz(TStream& AFlux, char16_t ASeparateur, TEncoding* ADefaut) {
    std::vector<std::vector<String>> lignes;
    try {
        lignes = LignesTexteImportFuzz(AFlux, ASeparateur, ADefaut);
    } catch (const Exception&) {
        return;
    }
    TMemoryStream ecrit;
    // A row written with nothing but separators and blanks (its values empty or blank, as a
    // quoted "" reads) is an empty row read back, which is no line: it alone does not come back.
    std::vector<std::vector<String>> attendues;
    {
        TEcrivainTexte ecrivain(&ecrit, TEncoding::Unicode());
        for (const std::vector<String>& lue : lignes) {
            std::vector<String> valeurs = lue;
            for (String& v : valeurs) v = ProtegerFormule(v);
            const String ligne = EcrireTexteDelimite(valeurs, ASeparateur);
            ecrivain.EcrireLigne(ligne);
            if (!std::all_of(ligne.begin(), ligne.end(),
                             [&](char16_t c) { return c == ASeparateur || EstBlancDeBord(c); }))
                attendues.push_back(lue);
        }
    }
    ecrit.SetPosition(0);
    if (LignesTexteImportFuzz(ecrit, ASeparateur, nullptr) != attendues) std::abort();
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(text_import)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const char16_t separateur = SeparateursFuzz[AData[0] & 3];
    const bool correction = AData[0] & 4;
    TEncoding* defaut = AData[0] & 8 ? TEncoding::Unicode() : nullptr;
    TMemoryStream flux;
    if (ATaille > 1) flux.WriteBuffer(AData + 1, int32_t(ATaille - 1));
    flux.SetPosition(0);
    TOptionsFormatImportExport options;
    options.FSeparateurListe = u',';
    try {
        auto import = TImportExport::Creer<TImportFuzz>();
        TSourceImportTxt source(&flux, separateur, AData[0] >> 4, &options, defaut);
        TCorrespondanceImport* c = nullptr;
        source.InitialiserCorrespondance(c);
        std::unique_ptr<TCorrespondanceImport> correspondance(c ? c : new TCorrespondanceImport(correction));
        correspondance->SetAutoCorrection(correction);
        for (int32_t i = 0; i < import->GetNbChamps(); ++i)
            correspondance->Associer(IntToStr(i + 1), import->GetChamp(i));
        import->LancerImport(&source, correspondance.get(), [](int32_t, TObject*, EExceptionImportExport*, int32_t,
                                                               const std::vector<String>&) {});
        source.GetEntreeCourante();
    } catch (const Exception&) {
    }
    AllerRetourTexteImportFuzz(flux, separateur, defaut);
    const String texte = TEncoding::Default()->GetString(AData + 1, ATaille - 1);
    LireTexteDelimite(texte, separateur);
    EcrireTexteDelimite(LireTexteDelimite(texte, separateur), separateur);
    return 0;
}

// Files as the text target writes them, in the three encodings of the exports.
void TLX_FUZZ_GRAINES(text_import)(std::vector<TGraine>& AGraines) {
    const std::vector<std::vector<String>> lignes = {
        {u"Nom", u"Age", u"Taille", u"Naissance", u"Duree", u"Actif", u"Sexe", u"Tel", u"Couleur", u"Liste", u"Salles",
         u"Code"},
        {u"Dupont; \"Jean\"", u"42", u"1,75", u"25/12/2024", u"1h30", u"O", u"F", u"0123456789", u"Rouge",
         u"a,\"b,c\",d", u"<G> S1, S2", u"abc/defgh"},
        {ProtegerFormule(u"=cmd|' /C calc'!A0"), u"-1", u"x", u"251224", u"- 0h30", u"oui", u"Garçon", u"01 23",
         u"Bleu", u"", u"Salle", u"abcd/e/f"},
        {u"deux\r\nlignes", u"3", u"", u"", u"", u"", u"", u"", u"", u"\n", u"", u"cr\rseul"},
        {u"\"non fermé;3"}};
    const struct {
        const char* Nom;
        TEncoding* Encodage;
    } encodages[] = {{"utf8", TEncoding::UTF8()}, {"utf16", TEncoding::Unicode()}, {"ansi", TEncoding::Default()}};
    for (const auto& e : encodages) {
        TMemoryStream flux;
        {
            TEcrivainTexte ecrivain(&flux, e.Encodage);
            for (const auto& l : lignes) ecrivain.EcrireLigne(EcrireTexteDelimite(l, u';'));
        }
        TBytes octets{uint8_t(0x10)}; // ";", no correction, one header line
        const TBytes contenu = Contenu(flux);
        octets.insert(octets.end(), contenu.begin(), contenu.end());
        AGraines.push_back({std::string("texte-") + e.Nom, octets});
        octets[0] = 0x04; // corrected, no header
        AGraines.push_back({std::string("texte-corrige-") + e.Nom, octets});
        if (e.Encodage == TEncoding::Unicode()) {
            // The clipboard's text: UTF-16 without its mark.
            octets.erase(octets.begin() + 1, octets.begin() + 3);
            octets[0] = 0x18; // ";", one header line, UTF-16 by default
            AGraines.push_back({"presse-papiers", octets});
        }
    }
}

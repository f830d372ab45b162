#include "services/subjects/DictionnaireMatieres.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/text/ChaineCourte.h"
#include "foundation/text/ChainesUtilitaires.h"
#include "host/ParametresProcessus.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr size_t KTailleEnteteDbf = 32;
constexpr size_t KTailleDescripteurDbf = 32;
constexpr uint8_t KFinDescripteursDbf = 0x0D;

uint32_t LireMot16Dbf(std::span<const uint8_t> A, size_t APos) { return A[APos] | (uint32_t(A[APos + 1]) << 8); }
uint32_t LireMot32Dbf(std::span<const uint8_t> A, size_t APos) {
    return LireMot16Dbf(A, APos) | (LireMot16Dbf(A, APos + 2) << 16);
}

struct TChampDbf {
    std::string Nom;
    size_t Position; // in the record, after the deletion flag
    size_t Longueur;
    char Genre;      // the type letter: 'C' for a string
};

std::optional<std::vector<uint8_t>> LireOctetsFichierDictionnaire(const String& AChemin) {
    std::ifstream f(std::filesystem::path(ToUtf8(AChemin)), std::ios::binary);
    if (!f) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool CommencePar(StringView T, StringView APrefixe) { return T.substr(0, APrefixe.size()) == APrefixe; }
bool Contient(StringView T, StringView AMotif) { return T.find(AMotif) != StringView::npos; }

constexpr const char16_t* KLibellesMetaMatieresPredefinis[] = {
    u"FRANCAIS", u"MATHEMATIQUES", u"LV1", u"SVT", u"PHYSIQUE-CHIMIE", u"EPS", u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE", u"TECHNOLOGIE", u"LV2", u"LATIN", u"GREC", u"LANGUE REGIONALE",
    u"HISTOIRE-GEOGRAPHIE", u"EDUCATION CIVIQUE", u"SCIENCES PHYSIQUES", u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE", u"HIST-GEO-ED.CIVIQUE", u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE", u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"SECT.TECHN.AGRIC.TERT.",
    u"DECOUV. PROFESSION. 6H", u"DECOUV. PROFESSION. 3H", u"VIE SCOLAIRE", u"B2I",
    u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE REGIONALE"};

} // namespace

std::optional<std::vector<std::vector<String>>> LireChampsTableDbf(std::span<const uint8_t> AOctets,
                                                                   std::span<const std::string_view> AChamps) {
    const size_t taille = AOctets.size();
    if (taille < KTailleEnteteDbf) return std::nullopt;
    const uint64_t nombre = LireMot32Dbf(AOctets, 4);
    const size_t tailleEntete = LireMot16Dbf(AOctets, 8);
    const size_t tailleEnregistrement = LireMot16Dbf(AOctets, 10);
    if (tailleEntete <= KTailleEnteteDbf || tailleEntete > taille || tailleEnregistrement == 0) return std::nullopt;

    std::vector<TChampDbf> champs;
    size_t pos = KTailleEnteteDbf;
    size_t positionChamp = 1; // the deletion flag comes first
    for (;;) {
        if (pos >= tailleEntete) return std::nullopt; // no end of the descriptors inside the header
        if (AOctets[pos] == KFinDescripteursDbf) break;
        if (pos + KTailleDescripteurDbf > tailleEntete) return std::nullopt;
        std::string nom;
        for (size_t i = 0; i < 11 && AOctets[pos + i] != 0; ++i) nom.push_back(char(AOctets[pos + i]));
        const size_t longueur = AOctets[pos + 16];
        if (positionChamp + longueur > tailleEnregistrement) return std::nullopt;
        champs.push_back({nom, positionChamp, longueur, char(AOctets[pos + 11])});
        positionChamp += longueur;
        pos += KTailleDescripteurDbf;
    }
    if (uint64_t(tailleEntete) + nombre * tailleEnregistrement > taille) return std::nullopt;

    std::vector<const TChampDbf*> choisis;
    for (std::string_view c : AChamps) {
        const TChampDbf* trouve = nullptr;
        for (const TChampDbf& d : champs)
            if (d.Nom == c) trouve = &d;
        choisis.push_back(trouve);
    }
    std::vector<std::vector<String>> lignes;
    for (uint64_t n = 0; n < nombre; ++n) {
        const size_t debut = tailleEntete + size_t(n) * tailleEnregistrement;
        if (AOctets[debut] == '*') continue; // deleted record
        std::vector<String> ligne;
        for (const TChampDbf* c : choisis) {
            String texte;
            if (c) {
                texte = TexteChaineCourteAnsi(reinterpret_cast<const char*>(AOctets.data() + debut + c->Position),
                                              c->Longueur, c->Longueur);
                // A string field is read trimmed on both sides: a program that right-aligns its
                // texts writes " ALLEMAND" for the subject it means.
                if (c->Genre == 'C')
                    SupprimerBlancs(texte);
                else
                    SupprimerBlancsFin(texte);
            }
            ligne.push_back(std::move(texte));
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

String NormaliserLibelleMetaMatiere(StringView ALibelle) {
    size_t debut = 0, fin = ALibelle.size();
    while (debut < fin && ALibelle[debut] < 33) ++debut;
    while (fin > debut && ALibelle[fin - 1] < 33) --fin;
    String cle(ALibelle.substr(debut, fin - debut));
    const StringView t = ALibelle;
    for (StringView p : {u"FRANCAIS", u"Français", u"Francais", u"français", u"francais"})
        if (CommencePar(t, p)) cle = u"FRANCAIS";
    for (StringView p : {u"MATH", u"Math", u"math"})
        if (CommencePar(t, p)) cle = u"MATHEMATIQUES";
    if (Contient(t, u"LV1") || Contient(t, u"lv1")) cle = u"LV1";
    if (Contient(t, u"LV2") || Contient(t, u"lv2")) cle = u"LV2";
    if (Contient(t, u"LV3") || Contient(t, u"lv3")) cle = u"LV3";
    if (Contient(t, u"chimie") || Contient(t, u"CHIMIE")) cle = u"PHYSIQUE-CHIMIE";
    if (Contient(t, u"techno") || Contient(t, u"TECHNO")) cle = u"TECHNOLOGIE"; // "technologie" too
    return cle;
}

std::span<const char16_t* const> TDictionnaireMatieres::LibellesPredefinis() { return KLibellesMetaMatieresPredefinis; }

void TDictionnaireMatieres::Remplir() {
    FValeurs.clear();
    for (const char16_t* l : KLibellesMetaMatieresPredefinis) Ajouter(l, l);
    const std::optional<std::vector<uint8_t>> octets = LireOctetsFichierDictionnaire(FFichier);
    if (!octets) return;
    static constexpr std::string_view KChamps[] = {"MAT", "COURT"};
    const auto lignes = LireChampsTableDbf(*octets, KChamps);
    if (!lignes) return;
    for (const std::vector<String>& l : *lignes)
        if (!l[1].empty()) Ajouter(l[0], l[1]);
}

String TDictionnaireMatieres::LibelleMetaMatiere(StringView ALibelle) {
    if (FValeurs.empty()) Remplir();
    const String cle = NormaliserLibelleMetaMatiere(ALibelle);
    const auto i = FValeurs.find(cle);
    return i == FValeurs.end() ? cle : i->second;
}

String CheminFichierDictionnaireMatieres() {
    return ExtractFilePath(CheminExecutable()) + u"Matieres.dbf";
}

#include "foundation/text/ChainesUtilitaires.h"

#include "foundation/rtl/Exceptions.h"

#include <algorithm>

namespace {
bool EstBlanc(char16_t C) {
    return C == u' ' || C == u'\t';
}

void Extraire(String& ASource, size_t APosition, size_t ALongueurSeparateur, String& APartie) {
    if (APosition == 0) {
        APartie = std::move(ASource);
        ASource.clear();
        return;
    }
    APartie = ASource.substr(0, APosition - 1);
    ASource.erase(0, APosition - 1 + ALongueurSeparateur);
}
} // namespace

int32_t SupprimerBlancsDebut(String& S) {
    size_t n = 0;
    while (n < S.size() && EstBlanc(S[n])) ++n;
    S.erase(0, n);
    return int32_t(n);
}

int32_t SupprimerBlancsFin(String& S) {
    size_t n = S.size();
    while (n > 0 && EstBlanc(S[n - 1])) --n;
    const auto retires = int32_t(S.size() - n);
    S.resize(n);
    return retires;
}

int32_t SupprimerBlancs(String& S) {
    return SupprimerBlancsFin(S) + SupprimerBlancsDebut(S);
}

void SupprimerCaracteres(String& S, StringView ACaracteres) {
    std::erase_if(S, [ACaracteres](char16_t c) { return ACaracteres.find(c) != StringView::npos; });
}

void GarderChiffres(String& S) {
    std::erase_if(S, [](char16_t c) { return !EstChiffre(c); });
}

String CompleterADroite(StringView S, int32_t ALargeur) {
    String r(S);
    if (ALargeur > 0 && r.size() < size_t(ALargeur)) r.resize(size_t(ALargeur), u' ');
    return r;
}

void AjouterAvecSeparateur(String& S, StringView APartie, StringView ASeparateur) {
    if (!S.empty()) S += ASeparateur;
    S += APartie;
}

void AjouterLigne(String& S, StringView ALigne) {
    AjouterAvecSeparateur(S, ALigne, u"\r\n");
}

void ExtraireJusquA(String& ASource, StringView ASeparateur, String& APartie) {
    APartie.clear();
    if (ASource.empty()) return;
    Extraire(ASource, Pos(ASeparateur, ASource), ASeparateur.size(), APartie);
}

void ExtraireJusquACaractere(String& ASource, char16_t ASeparateur, String& APartie) {
    APartie.clear();
    if (ASource.empty()) return;
    const size_t p = ASource.find(ASeparateur);
    Extraire(ASource, p == String::npos ? 0 : p + 1, 1, APartie);
}

bool EstChiffre(char16_t C) {
    return C >= u'0' && C <= u'9';
}

bool CaractereDansChaine(char16_t C, StringView S) {
    return S.find(C) != StringView::npos;
}

bool ContientNonAscii(StringView S) {
    return std::any_of(S.begin(), S.end(), [](char16_t c) { return c >= 128; });
}

TStringDynArray Decouper(StringView T, StringView S, int32_t AMaximum) {
    TStringDynArray r;
    int64_t reste = AMaximum; // 64 bits: an unlimited count may go below INT32_MIN
    const auto longueur = int64_t(T.size());
    const auto longueurSep = int64_t(S.size());
    for (int64_t p = 1 - longueurSep; reste != 0 && p <= longueur;) {
        --reste;
        const int64_t debut = p + longueurSep;
        const int64_t trouve = reste == 0 ? 0 : int64_t(Pos(S, T, size_t(debut)));
        if (trouve == 0) {
            r.push_back(Copy(T, debut, longueur));
            break;
        }
        r.push_back(Copy(T, debut, trouve - debut));
        p = trouve;
    }
    return r;
}

void DecouperEnListe(StringView T, char16_t ASeparateur, TStringDynArray& AListe) {
    bool jeton = false;
    for (size_t i = 0; i < T.size();) {
        if (T[i] == ASeparateur) {
            ++i;
            continue;
        }
        const size_t fin = std::min(T.find(ASeparateur, i), T.size());
        AListe.emplace_back(T.substr(i, fin - i));
        jeton = true;
        i = fin;
    }
    if (!T.empty() && !jeton) AListe.emplace_back();
}

String JoindreAvecEchappement(const TStringDynArray& AValeurs, char16_t ASeparateur, char16_t AEchappement) {
    size_t taille = 0;
    for (const auto& v : AValeurs) taille += 2 * v.size() + 1;
    String r;
    r.reserve(taille);
    for (const auto& v : AValeurs) {
        for (char16_t c : v) {
            if (c == ASeparateur || c == AEchappement) r += AEchappement;
            r += c;
        }
        r += ASeparateur;
    }
    return r;
}

TStringDynArray SeparerAvecEchappement(StringView T, char16_t ASeparateur, char16_t AEchappement) {
    TStringDynArray r;
    String champ;
    for (size_t i = 0; i < T.size(); ++i) {
        const char16_t c = T[i];
        if (c == ASeparateur) {
            r.push_back(std::move(champ));
            champ.clear();
        } else if (c == AEchappement) {
            if (++i == T.size()) throw Exception(RS_TableauChainesMalForme);
            champ += T[i];
        } else {
            champ += c;
        }
    }
    if (!champ.empty()) throw Exception(RS_TableauChainesMalForme);
    return r;
}

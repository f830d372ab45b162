#include "exchange/framework/TexteDelimite.h"

#include <algorithm>

void LireTexteDelimite(StringView ALigne, const TOptionsLectureDelimitee& AOptions, std::vector<String>& AValeurs,
                       std::vector<size_t>* ATropLongues) {
    AValeurs.clear();
    if (ATropLongues) ATropLongues->clear();
    const char16_t sep = AOptions.Separateur;
    const char16_t quote = AOptions.Quote;
    const size_t n = ALigne.size();
    size_t p = 0;
    String valeur;
    auto ajouter = [&](String&& AValeur, size_t ALongueur) {
        if (ALongueur > AOptions.LongueurMaxValeur) {
            if (ATropLongues) ATropLongues->push_back(AValeurs.size());
            if (AValeur.size() > LongueurApercuValeur) AValeur.resize(LongueurApercuValeur);
            AValeurs.push_back(std::move(AValeur));
        } else {
            AValeurs.push_back(std::move(AValeur));
        }
    };
    // A blank that is not the separator.
    auto blanc = [&](size_t i) { return EstBlancDeBord(ALigne[i]) && ALigne[i] != sep; };
    while (p < n && AValeurs.size() < AOptions.NombreMaxValeurs) {
        if (AOptions.BlancsHorsQuotes) {
            const size_t debut = p;
            while (p < n && blanc(p)) ++p;
            if (p == n || ALigne[p] != quote) p = debut;
        }
        if (ALigne[p] == quote) {
            // To the matching quote; doubled quotes stand for one.
            ++p;
            valeur.clear();
            size_t longueur = 0;
            while (p < n) {
                if (ALigne[p] == quote) {
                    if (p + 1 < n && ALigne[p + 1] == quote) {
                        if (++longueur <= AOptions.LongueurMaxValeur) valeur += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                if (++longueur <= AOptions.LongueurMaxValeur) valeur += ALigne[p];
                ++p;
            }
            if (AOptions.BlancsHorsQuotes) {
                size_t q = p;
                while (q < n && blanc(q)) ++q;
                if (q == n || ALigne[q] == sep) p = q;
            } else {
                // In a line, what follows the closing quote up to the separator ("Bob" Martin,
                // typed by hand) ends the same value, as a spreadsheet reads it: taken for a
                // value of its own, it would move every later value into the next column.
                for (; p < n && ALigne[p] != sep; ++p)
                    if (++longueur <= AOptions.LongueurMaxValeur) valeur += ALigne[p];
            }
            ajouter(std::move(valeur), longueur);
        } else {
            size_t debut = p;
            while (p < n && ALigne[p] != sep) ++p;
            size_t fin = p;
            if (AOptions.BlancsHorsQuotes) {
                while (debut < fin && EstBlancDeBord(ALigne[debut])) ++debut;
                while (fin > debut && EstBlancDeBord(ALigne[fin - 1])) --fin;
            }
            const size_t longueur = fin - debut;
            ajouter(String(ALigne.substr(debut, std::min(longueur, longueur > AOptions.LongueurMaxValeur
                                                                       ? LongueurApercuValeur
                                                                       : longueur))),
                    longueur);
        }
        if (p < n && ALigne[p] == sep) {
            ++p;
            if (p == n && AValeurs.size() < AOptions.NombreMaxValeurs) AValeurs.emplace_back();
        }
    }
}

std::vector<String> LireTexteDelimite(StringView ALigne, char16_t ASeparateur, bool ABlancsHorsQuotes) {
    TOptionsLectureDelimitee options;
    options.Separateur = ASeparateur;
    options.BlancsHorsQuotes = ABlancsHorsQuotes;
    std::vector<String> valeurs;
    LireTexteDelimite(ALigne, options, valeurs);
    return valeurs;
}

namespace {

void AjouterEntreQuotes(String& ALigne, const String& AValeur, char16_t AQuote) {
    ALigne += AQuote;
    for (char16_t c : AValeur) {
        if (c == AQuote) ALigne += AQuote;
        ALigne += c;
    }
    ALigne += AQuote;
}

bool DoitEtreEntreQuotes(const String& AValeur, char16_t ASeparateur, char16_t AQuote) {
    const char16_t speciaux[] = {AQuote, ASeparateur, u'\r', u'\n'};
    return AValeur.find_first_of(speciaux, 0, 4) != String::npos;
}

} // namespace

// A line of five characters beginning "sep=" (any case): what a spreadsheet, and the text
// sources, take at a text's start for the name of its separator, no row.
bool EstLigneDuSeparateur(StringView ALigne) {
    const auto est = [&](size_t AI, char16_t AMinuscule) {
        return ALigne[AI] == AMinuscule || ALigne[AI] == char16_t(AMinuscule - 32);
    };
    return ALigne.size() == 5 && est(0, u's') && est(1, u'e') && est(2, u'p') && ALigne[3] == u'=';
}

String EcrireTexteDelimite(const std::vector<String>& AValeurs, char16_t ASeparateur, char16_t AQuote) {
    if (AValeurs.size() == 1 && AValeurs[0].empty()) return String(2, AQuote);
    String ligne;
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        if (i) ligne += ASeparateur;
        if (DoitEtreEntreQuotes(AValeurs[i], ASeparateur, AQuote))
            AjouterEntreQuotes(ligne, AValeurs[i], AQuote);
        else
            ligne += AValeurs[i];
    }
    // Such a line, first in a text, would be no row: its first value quoted, it is one.
    if (EstLigneDuSeparateur(ligne) && !AValeurs.empty() && AValeurs[0].size() >= 4) {
        String quotee;
        AjouterEntreQuotes(quotee, AValeurs[0], AQuote);
        ligne.replace(0, AValeurs[0].size(), quotee);
    }
    return ligne;
}

String EcrireListeDelimitee(const std::vector<String>& AValeurs, char16_t ASeparateur) {
    String ligne;
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        if (i) ligne += ASeparateur;
        const String& v = AValeurs[i];
        if (v.empty() || EstBlancDeBord(v.front()) || EstBlancDeBord(v.back()) || DoitEtreEntreQuotes(v, ASeparateur, u'"')) {
            // A quote groups a value only where the value starts: no space before it.
            AjouterEntreQuotes(ligne, v, u'"');
            continue;
        }
        if (i) ligne += u' ';
        ligne += v;
    }
    return ligne;
}

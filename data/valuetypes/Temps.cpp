#include "data/valuetypes/Temps.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"

#include <cstdlib>

namespace {
String DeuxChiffres(int32_t AValeur) {
    return (AValeur < 10 ? u"0" : u"") + IntToStr(AValeur);
}

int32_t Signe(int32_t AValeur) {
    return AValeur < 0 ? -1 : 1;
}

// A text of hours and minutes (or hundredths) split at the first separator; the "-" and what
// precedes it make the result negative.
int32_t LireHeure(const String& AChaine, StringView ASeparateur, StringView ASeparateurEtranger,
                  int32_t AFacteur, bool AReport) {
    String texte = AChaine;
    int32_t signe = 1;
    if (const size_t moins = Pos(u"-", texte); moins > 0) {
        texte = texte.substr(moins);
        signe = -1;
    }
    size_t p = Pos(ASeparateur, texte);
    if (p == 0 && !ASeparateurEtranger.empty()) p = Pos(ASeparateurEtranger, texte);
    if (p <= 1) return signe * StrToInt(texte.substr(p));
    int32_t heures = StrToInt(texte.substr(0, p - 1));
    int32_t reste = StrToInt(texte.substr(p));
    if (AReport && reste >= 60) {
        ++heures;
        reste -= 60;
    }
    return signe * (heures * AFacteur + reste);
}
} // namespace

char16_t CaractereDecimalHeures() {
    static const char16_t caractere = FormatSettings().DecimalSeparator;
    return caractere;
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
    const int32_t m = std::abs(AMinutes);
    return Signe(AMinutes) * (m / 60 * 100 + (m % 60 * 100 + 30) / 60);
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
    const int32_t c = std::abs(ACentihours);
    return Signe(ACentihours) * (c / 100 * 60 + (c % 100 * 60 + 50) / 100);
}

double TCustomTime::MinuteToHour(int32_t AMinutes) {
    return MinuteToCentihour(AMinutes) / 100.0;
}

TDateTime TCustomTime::EncoderHeures(int32_t AHeures, int32_t AMinutes) {
    if (AHeures > 23) return 1.0;
    return EncodeTime(AHeures, AMinutes, 0, 0);
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) {
    return EncoderHeures(AMinutes / 60, AMinutes % 60);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
    int h, m, s, ms;
    DecodeTime(ADateTime, h, m, s, ms);
    return h * 60 + m;
}

char16_t TCustomTime::SeparateurHeureEtranger() {
    return StringView(CCaractereHeures) == u"h" ? u'.' : u'h';
}

String TCustomTime::MinuteToString(int32_t AMinutes) {
    const int32_t m = std::abs(AMinutes);
    return (AMinutes < 0 ? u"-" : u"") + IntToStr(m / 60) + CCaractereHeures + DeuxChiffres(m % 60);
}

String TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
    const int32_t c = std::abs(ACentihours);
    const int32_t r = c % 100;
    String texte = (ACentihours < 0 ? u"-" : u"") + IntToStr(c / 100);
    if (Minimiser && r == 0) return texte;
    texte += CaractereDecimalHeures();
    return texte + (Minimiser && r % 10 == 0 ? IntToStr(r / 10) : DeuxChiffres(r));
}

String TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const String& CarSepar) {
    String separateur;
    if (Format) {
        if (EnCentiemes)
            separateur = String(1, CaractereDecimalHeures());
        else
            separateur = CarSepar.empty() ? String(CCaractereHeures) : CarSepar;
    }
    const int32_t c = std::abs(HeureCentieme);
    const int32_t r = c % 100;
    return (HeureCentieme < 0 ? u"-" : u"") + IntToStr(c / 100) + separateur +
           DeuxChiffres(EnCentiemes ? r : (r * 60 + 50) / 100);
}

String TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
    const int32_t centiemes = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
    return HeureEnChaine(centiemes, AFormatCentieme, true, String());
}

int32_t TCustomTime::StringToMinute(const String& AChaine) {
    const char16_t etranger[] = {SeparateurHeureEtranger(), 0};
    return LireHeure(AChaine, CCaractereHeures, etranger, 60, true);
}

int32_t TCustomTime::StringToCentihour(const String& AChaine) {
    const char16_t decimal[] = {CaractereDecimalHeures(), 0};
    return LireHeure(AChaine, decimal, StringView(), 100, false);
}

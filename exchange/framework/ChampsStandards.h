#pragma once
// The standard field types: whole numbers, strings, reals, dates, durations (1h15), enumerations,
// Booleans (OUI/NON, O/N, VRAI/FAUX, V/F, 1/0), sexes and telephone numbers, for imports (text
// to value, checked, corrected or refused) and exports (value to text).
//
// A refused value raises an EExceptionImportStatut carrying the remedy the import applies
// (TypeSolutionErreurImportation) and the value. Under auto-correction the types correct
// instead, and raise only for an empty strictly mandatory value, an empty string field that
// refuses empty texts and has no default, and through the platform's own conversion errors.
//
// Empty-value rule: strictly mandatory -> ChaineObligatoireVide (no remedy); else mandatory
// without auto-correction -> ChaineVide (default value); else the default value.
//
// String fields refuse NUL and the control characters other than tab: without auto-correction
// the value is refused, with it they are removed.

#include "data/valuetypes/Duree.h"
#include "exchange/framework/AssociationStringDouble.h"
#include "exchange/framework/ChampsImportExport.h"
#include "foundation/rtl/DateTime.h"

#include <climits>

enum TypeSolutionErreurImportation : uint8_t {
    SEI_OK,
    SEI_Modification,
    SEI_AIgnorer,
    SEI_ValeurDefaut,
    SEI_PasDeSolution,
    SEI_ImportImpossible
};
TLX_ENUM(TypeSolutionErreurImportation, SEI_OK, SEI_Modification, SEI_AIgnorer, SEI_ValeurDefaut,
         SEI_PasDeSolution, SEI_ImportImpossible)

namespace champs_std_messages {
inline constexpr const char16_t* RS_StringTrim =
    u"Les espaces présents au début ou à la fin de la valeur seront supprimés.";
inline constexpr const char16_t* RS_ChampObligatoireVide = u"Le champ obligatoire \"%s\" est vide";
inline constexpr const char16_t* RS_StringVide = u"Le champ %s est vide et sera remplacé par la valeur par défaut";
inline constexpr const char16_t* RS_ValeurTropLongue = u"La valeur \"%s\" est trop longue (%d caractères maximum)";
inline constexpr const char16_t* RS_ValeurTropCourte =
    u"La valeur \"%s\" n'est pas assez longue (%d caractères minimum)";
inline constexpr const char16_t* RS_CaractereNonNumerique =
    u"Les caractères non numériques de la valeur \"%s\" seront supprimés.";
inline constexpr const char16_t* RS_CaractereControle =
    u"Les caractères de contrôle de la valeur \"%s\" seront supprimés.";
inline constexpr const char16_t* RS_PlusieursLignes =
    u"La valeur \"%s\" tient sur plusieurs lignes alors que cette colonne n'en prend qu'une : elle ne sera pas "
    u"importée.";
inline constexpr const char16_t* RS_ChampEnumErreur = u"La valeur doit appartenir à la liste de valeurs suivantes : %s %s";
inline constexpr const char16_t* RS_ChampDureeErreur =
    u"La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou 1%s25 pour 85 minutes.";
inline constexpr const char16_t* RS_HorsBorne = u"La valeur est hors bornes.";
inline constexpr const char16_t* RS_HorsBorneMinMax = u"Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.";
inline constexpr const char16_t* RS_HorsBorneMin = u"Elle doit être supérieure ou égale à %s.";
inline constexpr const char16_t* RS_HorsBorneMax = u"Elle doit être inférieure ou égale à %s.";
inline constexpr const char16_t* RS_DureeMultiplesPasHoraire = u"La durée doit être un multiple du pas horaire %s";
inline constexpr const char16_t* RS_FormatDateIncorrect = u"Le format de date est incorrect.%sExemple correct : %s";
inline constexpr const char16_t* RS_FormatEntierIncorrect = u"La valeur \"%s\" n'est pas un nombre entier valide.";
inline constexpr const char16_t* RS_FormatDoubleIncorrect = u"La valeur \"%s\" n'est pas un nombre réel valide.";
inline constexpr const char16_t* RS_NotationScientifique =
    u"La valeur \"%s\" est un nombre qu'un tableur a écrit en notation scientifique, ses derniers chiffres "
    u"perdus : "
    u"elle ne sera pas importée (la colonne doit être au format texte dans le tableur).";
inline constexpr const char16_t* CRLF = u"\r\n";
} // namespace champs_std_messages

// A refused value: the remedy the import applies and the value.
class EExceptionImportStatut : public EExceptionImportExport {
    TLX_EXCEPTION(EExceptionImportStatut, EExceptionImportExport)
public:
    using EExceptionImportExport::EExceptionImportExport;
    EExceptionImportStatut(TypeSolutionErreurImportation ASolution, const String& AMessage, const String& AValeur)
        : EExceptionImportExport(AMessage), FSolution(ASolution), FValeur(AValeur) {}

    TypeSolutionErreurImportation FSolution = SEI_PasDeSolution;
    String FValeur;
};

#define TLX_EXCEPTION_STATUT(Name)                                                                                  \
    class Name : public EExceptionImportStatut {                                                                    \
        TLX_EXCEPTION(Name, EExceptionImportStatut)                                                                 \
    public:                                                                                                         \
        using EExceptionImportStatut::EExceptionImportStatut;                                                       \
        static Name Creer(TypeSolutionErreurImportation ASolution, const String& AValeur);                          \
    };

// FValeur: the value read, between double quotes.
TLX_EXCEPTION_STATUT(EExceptionImportExportTrim)
// FValeur: the field's name.
TLX_EXCEPTION_STATUT(EExceptionImportExportChaineObligatoireVide)
TLX_EXCEPTION_STATUT(EExceptionImportExportChaineVide)
TLX_EXCEPTION_STATUT(EExceptionImportExportCaractereIncorrect)
TLX_EXCEPTION_STATUT(EExceptionImportExportCaractereControle)
// FValeur: the value read, each line break shown as "↵".
TLX_EXCEPTION_STATUT(EExceptionImportExportPlusieursLignes)
// FValeur: the list text of the accepted values.
TLX_EXCEPTION_STATUT(EExceptionImportExportEnumere)
TLX_EXCEPTION_STATUT(EExceptionImportExportDureeIncorrecte)
TLX_EXCEPTION_STATUT(EExceptionImportExportFormatDate)
TLX_EXCEPTION_STATUT(EExceptionImportExportFormatEntier)
TLX_EXCEPTION_STATUT(EExceptionImportExportFormatDouble)
TLX_EXCEPTION_STATUT(EExceptionImportExportNotationScientifique)
#undef TLX_EXCEPTION_STATUT

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportChaineTropLongue, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
    EExceptionImportExportChaineTropLongue(TypeSolutionErreurImportation ASolution, int32_t ALongueurMax,
                                           const String& AValeur);
    int32_t FLongueurMax = 0;
};

class EExceptionImportExportChaineTropCourte : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportChaineTropCourte, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
    EExceptionImportExportChaineTropCourte(TypeSolutionErreurImportation ASolution, int32_t ALongueurMin,
                                           const String& AValeur);
    int32_t FLongueurMin = 0;
};

// Bounds as texts; an empty text is no bound.
class EExceptionImportExportHorsBornes : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportHorsBornes, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
    EExceptionImportExportHorsBornes(TypeSolutionErreurImportation ASolution, const String& AMin, const String& AMax,
                                     const String& AValeur);
    String FValMax;
    String FValMin;
};

class EExceptionImportExportDureeMultiplePasHoraire : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportDureeMultiplePasHoraire, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
    EExceptionImportExportDureeMultiplePasHoraire(TypeSolutionErreurImportation ASolution, const String& APasHoraire,
                                                  const String& AValeur);
    String FPasHoraire;
};

class EExceptionImportExportChampsMultiples : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportChampsMultiples, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
};

// The list text of accepted values: "a, b, c." with a line break after every tenth.
String TexteListeValeurs(const std::vector<String>& AValeurs);

// The text without the blanks at its edges, those a web page or an office program leaves there
// (no-break, narrow and zero-width spaces) included: a date, number or word copied with one
// reads as typed (`SansBlancsAuxBords` of TexteDelimite.h, as a text of its own).
String SansBlancsDeBord(const String& AValeur);

// Import fields -------------------------------------------------------------------------------

class TChampImportInteger : public TChampImport {
    TLX_CLASS(TChampImportInteger, TChampImport)
public:
    TChampImportInteger(const String& ANom, bool AObligatoire, int32_t AValMin = INT32_MIN,
                        int32_t AValMax = INT32_MAX, int32_t ADefaut = 0)
        : TChampImport(ANom, AObligatoire), FValDefaut(ADefaut), FValMin(AValMin), FValMax(AValMax) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override { return IntToStr(FVal); }
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
    virtual bool LaValeurEstChangee(int32_t& AOldValue, bool ASSIOldVide);

    int32_t FVal = 0;
    int32_t FValDefaut;
    int32_t FValMin;
    int32_t FValMax;
};

class TChampImportString : public TChampImport {
    TLX_CLASS(TChampImportString, TChampImport)
public:
    TChampImportString(const String& ANom, bool AObligatoire, int32_t ALgMax = -1, int32_t ALgMin = -1)
        : TChampImport(ANom, AObligatoire), FLongueurMax(ALgMax), FLongueurMin(ALgMin) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override { return FVal; }
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
    virtual bool LaValeurEstChangee(String& AOldValue, bool ASSIOldVide);

    String FVal;
    bool FAccepterChaineVide = true;
    int32_t FLongueurMax;
    int32_t FLongueurMin;
    String FValDefaut;
    // The blanks at the value's edges removed: spaces and controls, and the no-break, fixed-width
    // and zero-width spaces and byte-order mark pasted values (or a second file put after the
    // first) bring. The value is composed (NFC) unless secret: a Mac writes accents decomposed.
    bool FTrim = true;
    // A number of many digits (an identification number): a spreadsheet that took it for a
    // number writes it in scientific notation ("1,85012E+14"), its last digits lost; such a
    // value is refused (ignored under auto-correction), never stored for the number.
    bool FRefuserNotationScientifique = false;
    // An identification number written in spaced groups, as a card prints it ("1 80 01 75 001
    // 001 12"): its spaces (no-break ones too) are no part of it and are dropped, so that it
    // is never cut at the field's length to its first groups.
    bool FSansEspacesInternes = false;
    // The column takes several lines: its line breaks are kept, each as CR LF. Elsewhere a value
    // on several lines is refused (never glued into one line).
    bool FMultiLigne = false;

protected:
    // The string rules on FVal (after the text was taken).
    void AppliquerReglesChaine(bool AAutoCorrection);
};

// A login or password read: its value is used, never shown; the report and the preview see
// the mask in its place.
class TChampImportSecret : public TChampImportString {
    TLX_CLASS(TChampImportSecret, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    static constexpr const char16_t* Masque = u"********";
    bool EstSecret() override { return true; }
    String StrValeur() override { return FVal.empty() ? String() : String(Masque); }
};

class TChampImportDouble : public TChampImport {
    TLX_CLASS(TChampImportDouble, TChampImport)
public:
    // AValMax 0 or less: no maximum.
    TChampImportDouble(const String& ANom, bool AObligatoire, double AValMax = 0, double ADefaut = 0)
        : TChampImport(ANom, AObligatoire), FValDefaut(ADefaut), FValMax(AValMax) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
    virtual bool LaValeurEstChangee(double& AOldValue, bool ASSIOldVide);

    double FVal = 0;
    double FValDefaut;
    double FValMax;
};

class TChampImportDate : public TChampImport {
    TLX_CLASS(TChampImportDate, TChampImport)
public:
    using TChampImport::TChampImport;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return FVal.Valeur > 0 && FVal.Valeur != FValDefaut.Valeur; }
    virtual bool LaValeurEstChangee(TDateTime& AOldValue, bool ASSIOldVide);

    TDateTime FVal{0};
    TDateTime FValDefaut{0};
    TDateTime FValMin{-1}; // -1: no bound
    TDateTime FValMax{-1};
    // A date that cannot lie ahead of the import's day (a birth, an inspection), at most
    // FAnneesPassees years before it (0: no such bound): a year of two digits takes the century
    // that puts the date at or before the day, and a date outside is out of bounds.
    bool FDatePassee = false;
    int32_t FAnneesPassees = 0;
};

class TChampImportDuree : public TChampImport {
    TLX_CLASS(TChampImportDuree, TChampImport)
public:
    TChampImportDuree(const String& ANom, bool AObligatoire);
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return !FVal.EstInfinie(); }
    // The text will stand for the duration, bounds and step aside.
    void AjouterValeurSpeciale(const String& AValeur, TypeDuree ADuree);

    TypeDuree FVal;
    TypeDuree FValDefaut;
    TypeDuree FValMin;
    TypeDuree FValMax;
    TypeDuree FDureePasHoraire;
    std::unique_ptr<TAssociationStringDouble> FValeursSpeciale;

private:
    // False for an invalid text; the platform's conversion raises its own error for an empty
    // or too long part.
    bool ConvertirDuree(const String& ATexte, TypeDuree& ADuree) const;
};

class TChampImportEnumere : public TChampImportString {
    TLX_CLASS(TChampImportEnumere, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() override { return IndiceValeur(FVal) >= 0; }
    // The object attached to the accepted value equal to FVal; nil when none.
    TObject* GetValeurObjet() const;

    // The accepted values (case-insensitive) and their objects; filled by descendants.
    std::vector<std::pair<String, TObject*>> FListeValeurs;

protected:
    int32_t IndiceValeur(const String& AValeur) const;
};

class TChampImportBoolean : public TChampImport {
    TLX_CLASS(TChampImportBoolean, TChampImport)
public:
    TChampImportBoolean(const String& ANom, bool AObligatoire);
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override { return FVal ? u"O" : u"N"; }
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return true; }
    virtual bool LaValeurEstChangee(bool& AOldValue, bool ASSIOldVide);

    bool FVal = false;
    bool FValDefaut = false;
    // Accepted words and their values, in order.
    std::vector<std::pair<String, bool>> FListeValeurs;
};

// True means feminine.
class TChampImportSexe : public TChampImportBoolean {
    TLX_CLASS(TChampImportSexe, TChampImportBoolean)
public:
    TChampImportSexe(const String& ANom, bool AObligatoire);
    String StrValeur() override { return FVal ? u"F" : u"M"; }
};

class TChampImportTelephone : public TChampImportString {
    TLX_CLASS(TChampImportTelephone, TChampImportString)
public:
    using TChampImportString::TChampImportString;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
};

// Export fields -------------------------------------------------------------------------------

class TChampExportInteger : public TChampExport {
    TLX_CLASS(TChampExportInteger, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal = 0; }
    int32_t FVal = 0;
};

class TChampExportString : public TChampExport {
    TLX_CLASS(TChampExportString, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal.clear(); }
    bool EstTexteLibre() override { return true; }
    String FVal;
};

class TChampExportDouble : public TChampExport {
    TLX_CLASS(TChampExportDouble, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    double FVal = 0;
    double FValDefaut = 0;
};

class TChampExportDate : public TChampExport {
    TLX_CLASS(TChampExportDate, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    bool ValeurEstRenseignee() override { return FVal.Valeur > 0; }
    TDateTime FVal{0};
    TDateTime FValDefaut{0};
};

class TChampExportDuree : public TChampExport {
    TLX_CLASS(TChampExportDuree, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FVal = FValDefaut; }
    TypeDuree FVal;
    TypeDuree FValDefaut;
};

class TChampExportBoolean : public TChampExport {
    TLX_CLASS(TChampExportBoolean, TChampExport)
public:
    using TChampExport::TChampExport;
    void GetAs(String& AVal, TOptionsFormatImportExport* AFormat) override;
    void InitialiserValeur() override { FEstRenseignee = false; }
    void SetVal(bool AValue) {
        FVal = AValue;
        FEstRenseignee = true;
    }
    bool FVal = false;
    bool FEstRenseignee = false;
};

// Texts of durations in hours and minutes ("1h15"), with the thousands separator of the
// user's settings.
String DureeEnHeuresMinutes(TypeDuree ADuree);

#pragma once
// Option sets: a record of internal options (flags, counters, texts, enumerations, sets)
// laid out as a property tree, so that its options can be listed, edited, compared with their
// defaults, saved to an XML file beside the executable and loaded from it at start-up.
//
// Options are numbered 0, 1, 2... in the order in which the current tree yields its leaves:
// depth-first, each level in case-insensitive name order.
//
// The file of a set is its name followed by ".xml", in the executable's folder: a document
// "Options" holding the current values in the XML form of property trees.

#include "foundation/collections/ListeDe.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Interface.h"

#include <memory>
#include <utility>
#include <vector>

struct TTypeInfo;

enum TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };
TLX_ENUM(TypeModeLiaison, mlInitWrapper, mlValidWrapper)

// The value editor of the dialog that shows a set.
struct IOptionSaisiesDiverses : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{32DF87D5-B3FE-4235-A270-3162E2EDA608}");
    // Lets the user edit the value; true when the user confirmed and the edited value could
    // be taken (AValeur then holds it). AFicheReference is the window the editor is placed
    // on (a window of the display layer).
    virtual bool SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                              const TypeListeString& AListeEnum, void* AFicheReference) = 0;
};

// What the dialog shows of an option besides its value.
class TAutreInfo : public TObject {
public:
    String Description;
    String StrDuType;          // enumerations and sets: the type's name
    TypeListeString ListeEnum; // their value names, from the lowest ordinal to the highest
};

class TOptionsWrapper : public TObject {
    TLX_CLASS(TOptionsWrapper, TObject)
public:
    TOptionsWrapper();
    ~TOptionsWrapper() override;
    TOptionsWrapper(const TOptionsWrapper&) = delete;
    TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

    // Binds every option of the set in the mode.
    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    // mlInitWrapper: the variable's value goes into the current tree, the default's into the
    // default tree, and the description is recorded; mlValidWrapper: the current value, when
    // the tree has one, goes into the variable (its kind must match).
    void Bind(const String& APath, int32_t& AVariable, TypeModeLiaison AMode, const String& ADescription,
              int32_t& ADefaut);
    void Bind(const String& APath, uint32_t& AVariable, TypeModeLiaison AMode, const String& ADescription,
              uint32_t& ADefaut);
    void Bind(const String& APath, int64_t& AVariable, TypeModeLiaison AMode, const String& ADescription,
              int64_t& ADefaut);
    void Bind(const String& APath, long double& AVariable, TypeModeLiaison AMode, const String& ADescription,
              long double& ADefaut);
    void Bind(const String& APath, TDateTime& AVariable, TypeModeLiaison AMode, const String& ADescription,
              TDateTime& ADefaut);
    void Bind(const String& APath, String& AVariable, TypeModeLiaison AMode, const String& ADescription,
              String& ADefaut);
    void Bind(const String& APath, bool& AVariable, TypeModeLiaison AMode, const String& ADescription,
              bool& ADefaut);
    void Bind(const String& APath, TProprietes*& AVariable, TypeModeLiaison AMode, const String& ADescription,
              TProprietes*& ADefaut);
    // A one-byte enumeration; its type information (when given) names its type and values.
    void BindEnum(const String& APath, uint8_t& AVariable, TypeModeLiaison AMode, const TTypeInfo* ATypeInfo,
                  const String& ADescription, uint8_t& ADefaut);
    // A set of ATaille bytes; the first form names the set type and its element type's values.
    void BindSet(const String& APath, void* AVariable, TypeModeLiaison AMode, const String& ANomType,
                 const TTypeInfo* ATypeElement, int32_t ATaille, const String& ADescription, void* ADefaut);
    void BindSet(const String& APath, void* AVariable, TypeModeLiaison AMode, int32_t ATaille,
                 const String& ADescription, void* ADefaut);
    // An empty sub-tree at the path of each tree that lacks one.
    void AddSubTree(const String& APath);

    void Vider();
    // The trees rebuilt from the live options.
    void Initialiser();
    // The current values into the live options.
    void Valider();

    int32_t GetNbOptions() const;
    String GetStrIdentifiant(int32_t ANumero) const;
    String GetStrDescription(int32_t ANumero) const;
    String GetStrType(int32_t ANumero) const;
    String GetStrValeur(int32_t ANumero) const;
    // EExceptionProprieteInexistante when the default tree lacks the option.
    bool GetEstValeurParDefaut(int32_t ANumero) const;
    // A Boolean is negated at once; any other value goes through the value editor, when the
    // set has one; a number without option changes nothing. Always true.
    bool EditerOptionNumero(int32_t ANumero, void* AFicheParent);
    // EExceptionProprieteInexistante when the default tree lacks the option. Always true.
    bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

    String FichierSauvegarde() const;
    // Creates a set of the class through its virtual constructor, loads its file, frees it.
    static void ChargerDepuisFichier(TClass AClasse);
    // When the file exists and the user does not refuse: reads it into the current tree and
    // applies it to the live options. A file that cannot be read or applied is renamed aside
    // (its name followed by ".invalide") and the event journalled; the options keep what was
    // applied before the fault.
    void FromFile();
    // Saves the current tree; never reports an error.
    void ToFile() const;
    void DeleteFile() const;

    const String& NomOptions() const { return FNomOptions; }
    void SetNomOptions(const String& ANom) { FNomOptions = ANom; }
    TProprietes& ValeurOptions() { return FValeurOptions; }
    const TProprietes& ValeursParDefaut() const { return FValeursParDefaut; }
    const TAutreInfo* AutreInfo(const String& APath) const;
    const ComPtr<IOptionSaisiesDiverses>& OptionSaisiesDiverses() const { return FOptionSaisiesDiverses; }
    void SetOptionSaisiesDiverses(ComPtr<IOptionSaisiesDiverses> AEditeur) {
        FOptionSaisiesDiverses = std::move(AEditeur);
    }

    // The folder of the option files; empty (the default) for the service's configuration
    // folder when the service manager gives one, else the executable's folder.
    static void DefinirRepertoireOptions(const String& ARepertoire);

protected:
    String FNomOptions;

private:
    template <class T>
    void LierOption(const String& APath, T& AVariable, TypeModeLiaison AMode, const String& ADescription,
                    T& ADefaut);
    TAutreInfo& AjouterInfo(const String& APath, const String& ADescription);
    void MettreDeCote(const String& ARaison) const;
    // The path and value of option n; an empty path when there is none.
    void TrouverOptionNumero(int32_t ANumero, String& APath, TProprietes::TypeValeurProp& AValeur) const;

    TProprietes FValeurOptions;
    TProprietes FValeursParDefaut;
    std::vector<std::pair<String, std::unique_ptr<TAutreInfo>>> FAutresInfos;
    ComPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

#pragma once
// Resource strings: the texts of the program that a language module may translate, and the
// loaders through which every one of them is read.
//
// A resource string has a symbolic name (its unit's name, "_" and its own name), an
// identifier and its untranslated text. Identifiers are given as the strings register, from
// 65535 downwards. Together the registered strings are the program's string table (module
// 0) and its listing of definitions (ListingDrcProgramme), from which the translation
// dictionary links translations to identifiers.
//
// The loaders are the one place through which resource strings, numbered strings and the
// language module are looked up. They answer from the program's own table until the
// translation layer redirects them (RedirigerChargeursRessources); from then on every
// resource string comes out translated.
//
//     TLX_RESOURCESTRING(Empreintes, RS_EchecHachage, u"Échec de l'opération de hachage");
//     throw Exception(LoadResString(RS_EchecHachage));
//     String texte = RS_EchecHachage;       // the same load

#include "foundation/rtl/Format.h"
#include "platform/Resources.h"

#include <string>

class TChaineRessource;

String LoadResString(const TChaineRessource& ARessource);

class TChaineRessource {
public:
    // Registers the string and gives it the next identifier. ANom and ATexte must outlive it.
    TChaineRessource(const char16_t* ANom, const char16_t* ATexte);
    ~TChaineRessource();
    TChaineRessource(const TChaineRessource&) = delete;
    TChaineRessource& operator=(const TChaineRessource&) = delete;

    const char16_t* Nom() const { return FNom; }
    const char16_t* Texte() const { return FTexte; }
    int32_t Identifiant() const { return FIdentifiant; }
    platform::ModuleHandle Module() const { return 0; }

    operator String() const { return LoadResString(*this); }

private:
    const char16_t* FNom;
    const char16_t* FTexte;
    int32_t FIdentifiant;
};

#define TLX_RESOURCESTRING(Unite, Nom, Texte) inline const TChaineRessource Nom{u"" #Unite "_" #Nom, Texte};

// The numbered string of the program's modules (the first that has a non-empty text).
String LoadStr(int32_t AIdentifiant);
// LoadStr, then Format with the arguments.
String FmtLoadStrV(int32_t AIdentifiant, const TVarRec* AArgs, size_t ACount);
template <class... A>
String FmtLoadStr(int32_t AIdentifiant, const A&... AArgs) {
    const TVarRec args[] = {TVarRec(AArgs)..., TVarRec(false)};
    return FmtLoadStrV(AIdentifiant, args, sizeof...(A));
}
// The resource module to attach to the module of that full file name; 0 for none.
platform::ModuleHandle LoadResourceModule(const String& ANomModule);

// What the loaders do; a null member stands for the program's own behaviour: the string
// table of the module (ChaineDuModule, 4,096 characters), of the program for numbered
// strings (1,024 characters), and no resource module.
struct TChargeursRessources {
    String (*ChargerChaine)(int32_t AIdentifiant, platform::ModuleHandle AModule) = nullptr;
    String (*ChargerChaineNumerotee)(int32_t AIdentifiant) = nullptr;
    platform::ModuleHandle (*ChargerModuleRessources)(const String& ANomModule) = nullptr;
};
// Installs the loaders and answers those they replace.
TChargeursRessources RedirigerChargeursRessources(const TChargeursRessources& AChargeurs);

// The text of the identifier in the module's own string table, as read into a buffer of
// ATailleTampon characters (longer texts are cut to ATailleTampon - 1); empty when the
// module has no such string. Only the program (module 0) has a string table.
String ChaineDuModule(platform::ModuleHandle AModule, int32_t AIdentifiant, size_t ATailleTampon);

// The listing of the program's resource strings in the compiler's resource-definition form,
// in plain ASCII (CRLF lines): one "#define <name> <identifier in 5 digits>" per string,
// then the string table, in the same order, one "\t<name>,\t\"<text>\"" per string, the text
// with C escapes (\r, \n, \" , \\ and \x followed by 4 hexadecimal digits for any other
// character outside printable ASCII).
std::string ListingDrcProgramme();

#pragma once
// The registry of the system's settings. The operating system has none, so a store of the
// program's own stands in for it: one XML file per root key under one folder, holding the
// keys by their registry paths.
//
//     <folder>/HKEY_LOCAL_MACHINE.xml
//     <?xml version="1.0" encoding="UTF-8"?>
//     <Registre>
//       <Cle Nom="Software">
//         <Cle Nom="Veltrane">
//           <Cle Nom="Traces">
//             <Valeur Nom="Reseau" Type="REG_DWORD">3</Valeur>
//
// Key and value names compare without regard to case, as the registry's do. A REG_DWORD holds
// a decimal number (or "0x" and hexadecimal digits) from 0 to 4294967295. The folder is
// $TLX_REGISTRY_DIR, else systemd's configuration folder of the service
// ($CONFIGURATION_DIRECTORY), else $XDG_CONFIG_HOME/Veltrane (~/.config/Veltrane); the files
// are read as they stand at each read, so an administrator edits them with any editor.
//
// Writing a string value (REG_SZ) rewrites its root's file whole and atomically (a temporary
// file in the folder, synced and renamed over it), private to the user (0600 in a folder of
// 0700); a root's file that cannot be read is left as it is and the write fails.
//
// A key opened whole (TCleRegistre) also holds 32-bit values (REG_DWORD, written in decimal),
// Booleans (a REG_DWORD of 0 or 1, any other number reading as true) and bytes (REG_BINARY,
// upper-case hexadecimal, two digits a byte):
//
//             <Valeur Nom="Port" Type="REG_DWORD">25</Valeur>
//             <Valeur Nom="Cle" Type="REG_BINARY">0A1B</Valeur>

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <vector>

enum TypeRacineRegistre : uint8_t { rrLocalMachine, rrCurrentUser };

// The folder of the store; DefinirDossierRegistre replaces it (an empty text restores the
// default).
String DossierRegistre();
void DefinirDossierRegistre(const String& ADossier);
// The file of a root: "HKEY_LOCAL_MACHINE.xml", "HKEY_CURRENT_USER.xml" in the folder.
String FichierRacineRegistre(TypeRacineRegistre ARacine);

// The system's error codes that a read reports.
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2; // no such key
inline constexpr int32_t ERROR_BADDB = 1009;       // the root's file cannot be read

// One access to the registry, reporting its failures instead of raising them.
class TRegistre : public TObject {
    TLX_CLASS(TRegistre, TObject)
public:
    // The key path, under the local machine's root ("Software\Veltrane\Traces").
    String Racine;

    // The 32-bit value ANom of the key Racine, or ADefaut when the key or the value is absent
    // (or the value is no REG_DWORD); the error text then says why. AVue (0 the default view,
    // 1 the 32-bit view, 2 the 64-bit view) changes nothing here: there is one view.
    int32_t LireEntier(const String& ANom, int32_t ADefaut, int32_t AVue = 0);

    // A string value (REG_SZ) ANom of the key APath, under the local machine's root or the
    // current user's: the key and its parents are created. Never raises: a failure sets
    // WasError and the error text ("CreateKey failed for path ..." when the key cannot be made,
    // "RegSetValueEx failed for path ... key ..." when the root cannot be written).
    void EcrireClef(const String& APath, const String& ANom, const String& AValeur);
    void EcrireUserClef(const String& APath, const String& ANom, const String& AValeur);
    // The string value ANom of the key APath, up to its first zero character; empty on failure
    // ("OpenKey failed for path ..." for a missing key, "Key ... not found in path ..." for a
    // missing value, one that is no string or one longer than a 16383-byte buffer holds).
    void LireClef(const String& APath, const String& ANom, String& AValeur);
    void LireUserClef(const String& APath, const String& ANom, String& AValeur);

    bool WasError() const { return fWasError; }
    const String& ErrorMessage() const { return fErrorMessage; }

private:
    void Ecrire(TypeRacineRegistre ARacine, const String& APath, const String& ANom, const String& AValeur);
    void Lire(TypeRacineRegistre ARacine, const String& APath, const String& ANom, String& AValeur);
    void Echec(String AMessage);

    bool fWasError = false;
    String fErrorMessage;
};

// A value of a key that is absent or of another kind than the one read.
TLX_DECLARE_EXCEPTION(ERegistryException, Exception)

// One key of a root, read as the root's file stood when the key was opened. Writes are kept
// until Enregistrer, which rereads the root's file, applies them to the key (created with its
// parents when missing) and rewrites the file whole, as above.
class TCleRegistre : public TObject {
    TLX_CLASS(TCleRegistre, TObject)
public:
    // False when the key, or the root's file, is absent or cannot be read; ACreer opens a
    // missing key as an empty one, to be created by Enregistrer.
    bool Ouvrir(TypeRacineRegistre ARacine, const String& AChemin, bool ACreer = false);
    bool ValeurExiste(const String& ANom) const;
    // The names of the sub-keys, in the file's order.
    std::vector<String> SousCles() const;

    // A missing string reads as empty; every other missing value, or one of another kind,
    // raises ERegistryException.
    String LireChaine(const String& ANom) const;
    int32_t LireEntier(const String& ANom) const;
    bool LireBooleen(const String& ANom) const;
    TBytes LireOctets(const String& ANom) const;

    void EcrireChaine(const String& ANom, const String& AValeur);
    void EcrireEntier(const String& ANom, int32_t AValeur);
    void EcrireBooleen(const String& ANom, bool AValeur);
    void EcrireOctets(const String& ANom, const TBytes& AValeur);
    // The value goes (nothing when absent).
    void SupprimerValeur(const String& ANom);
    // Raises ERegistryException when the root's file cannot be read or written; the kept
    // writes are then dropped as well.
    void Enregistrer();

private:
    struct TEcriture {
        String Nom, Type, Texte;
    };
    // The value read: its kind and text; false when absent.
    bool Valeur(const String& ANom, String& AType, String& ATexte) const;
    void Garder(const String& ANom, const String& AType, const String& ATexte);

    TypeRacineRegistre FRacine = rrCurrentUser;
    String FChemin;
    bool FOuverte = false;
    // The values and sub-keys as read, in the file's order.
    std::vector<TEcriture> FValeurs;
    std::vector<String> FSousCles;
    std::vector<TEcriture> FEcritures;
};

#pragma once
// The external files of a base: documents kept as files beside it (photos, attached
// documents, archived letters...). A row names a file by its kind and its path relative to the
// kind's root folder, with the size and MD5 checksum the file must still have. The kinds'
// folders come from the base's external-file configuration, made on first use by the provider
// the server's wiring gives the table.
//
// A relative path is read as the base holds it ("\" or "/" between folders). One that would
// leave its root folder (an absolute path, a ".." part) designates no file: its full path is
// empty and its content cannot be loaded.

#include "data/settings/I_ConfigurationFichierExterne.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TFluxSerialisable;
class TStream;

struct TypeFichierExterne {
    uint32_t Ident;
    uint32_t Genre;       // the kind, as registered in the configuration
    String CheminRelatif; // from the kind's root folder
    int64_t Taille;       // in bytes
    String Checksum;      // MD5 of the content, 32 upper-case hexadecimal characters
};
TLX_RECORD(TypeFichierExterne, Ident, Genre, CheminRelatif, Taille, Checksum)

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
    TLX_CLASS(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)
public:
    TXiFichierExterne_Base();

    // Kind, then path ignoring case: one path once per kind.
    TIndexComparaison<TypeFichierExterne>* IndexGenreChemin;
};

class TXiFichierExterne : public TXiFichierExterne_Base {
    TLX_CLASS(TXiFichierExterne, TXiFichierExterne_Base)
public:
    void SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur) {
        FInstanciateur = AInstanciateur;
    }
    // Made from the provider on first use and kept; null without a provider.
    ComPtr<IConfigurationFichierExterne> GetConfiguration();
    // Drops the kept configuration, makes a new one and initialises it with the base's path.
    void InitialiserConfiguration(const String& AChemin);
    std::vector<TInfosGenreFichierExterne*> GenresFichiersExternes();
    String RepertoirePrincipal();
    // Empty when the kind is not registered.
    String GetRepertoireRacine(uint32_t AGenre);
    String RepertoireRacinePrincipal(uint32_t AGenre);
    String SousRepertoireGenre(uint32_t AGenre);

    bool ExisteFichier(uint32_t AGenre, const String& ACheminRelatif);
    // The record of the kind, other than ASauf, whose name is ANom's file by the path rule's normal
    // form (case ignored, as the key compares names); 0 when none. The key itself tells apart
    // "a\\b", "a/b" and "./a/b", which the disk does not.
    uint32_t NumeroDuFichierEquivalent(uint32_t AGenre, const String& ANom, uint32_t ASauf = 0);
    // In relative-path order.
    std::vector<uint32_t> NumerosDuGenre(uint32_t AGenre);
    // The part after the last folder separator; empty for a missing article.
    String NomFichier(uint32_t ANumero);
    // The kind's root folder joined with the relative path; empty for a missing article.
    String CheminComplet(uint32_t ANumero);
    // The same for a path a peer names: empty when the kind has no root folder or the path
    // would leave it.
    String CheminCompletDuGenre(uint32_t AGenre, const String& ACheminRelatif);
    String CheminRelatifPrincipal(uint32_t ANumero, bool AAvecSousRepertoire);
    // The full path without the root folder (a "\" added to the root when it lacks one);
    // nothing is compared.
    static String CheminRelatifDepuisComplet(const String& ACheminComplet, const String& ARacine);

    // The MD5 of the whole stream in 32 upper-case hexadecimal digits; its position is kept.
    static String Checksum(TStream& AFlux);

    // A new stream (the caller's) holding the file, at its start. Failures raise the
    // external-file result: 6 missing article, 5 unreadable file, 4 size or checksum changed,
    // 1 anything else.
    TFluxSerialisable* ChargerContenu(uint32_t ANumero);
    // False when the check failed; else AExiste tells whether the file is there, readable and
    // of the recorded size and checksum. Never raises.
    bool VerifierFichier(uint32_t ANumero, bool& AExiste);

private:
    TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);

    ComPtr<IInstanciateurConfigurationFichierExterne> FInstanciateur;
    ComPtr<IConfigurationFichierExterne> FConfiguration;
};

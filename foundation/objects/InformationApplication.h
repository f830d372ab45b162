#pragma once
// The running application's information: its product, kind of program, version, the names
// and version texts shown to users, and the folders where it keeps its files. The server
// runtime implements it and registers it at start-up; the lower layers reach it through the
// service locator.

#include "foundation/product/TypesProduit.h"
#include "foundation/product/Version.h"
#include "foundation/rtl/Interface.h"

// Folder kinds of GetRepertoire.
enum : int32_t {
    GR_DonneesCommunes = 0,    // the machine's data of the application
    GR_DonneesUtilisateur = 1, // the user's data of the application
    GR_Temporaire = 2,         // the temporary folder
    GR_Configuration = 3,      // the settings of the application
};

// Flags of the version texts.
enum : uint32_t {
    TexteVersionSansNom = 0x1, // no name before the numbers
    TexteVersionNomLong = 0x2, // the long product name in place of the short one
};

struct IInformationApplication : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
    virtual TypeInfoBaseTypeApplication GetGenreProgramme() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual String GetNomProduitCourt() = 0;
    virtual String GetNomProduitLong() = 0;
    // The short product name, a blank and the year text.
    virtual String GetTitre() = 0;
    // TexteVersion of the application's own version.
    virtual String GetTexteVersion(int32_t ANombre, uint32_t AFlags) = 0;
    // The name and the first ANombre numbers of the version, as the product writes them.
    virtual String TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AFlags) = 0;
    // The same with the names of another kind of program and product.
    virtual String TexteVersionProduit(const TypeVersion& AVersion, int32_t ANombre,
                                       TypeInfoBaseTypeApplication AGenre, TypeProduitVeltrane AProduit,
                                       uint32_t AFlags) = 0;
    // The major version APas places after (before, when negative) AMajeure among the
    // product's published majors.
    virtual int32_t VersionMajeureVoisine(TypeProduitVeltrane AProduit, int32_t AMajeure, int32_t APas) = 0;
    virtual String GetNomApplication() = 0;
    virtual String GetSousRepertoire() = 0;
    virtual String GetAnnee() = 0;
    // The two-letter code of the distribution country.
    virtual String GetCodeLangue() = 0;
    virtual TypeProduitVeltrane GetProduit() = 0;
    virtual bool GetDrapeau() = 0;
    // The folder of the kind (above) at the depth ANiveau (0 to 4: "Veltrane", then the
    // product, the sub-folder, the version, the language), created when ACreer.
    virtual void GetRepertoire(int32_t AGenre, int32_t ANiveau, String& AChemin, bool ACreer) = 0;
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IInformationApplication> GetInformationApplication();

#pragma once
// The application information (IInformationApplication): who the running program is and
// where it keeps its files.
//
// TInformationApplication is the common layer; TInformationApplicationCustomBrv gives the
// school-data family's products their names, year texts and version texts; the product's own
// class gives the version (GetVersionProduit). A C++ constructor cannot reach that override,
// so an object is made with Creer<T>, which completes it once it is whole:
//
//     ComPtr<IInformationApplication> i =
//         TInformationApplication::Creer<TInformationApplicationTlx>(u"SERVEUR", true, IBTA_Serveur,
//         PVQ_TLX);
//
// Folders (GetRepertoire) stand for the Windows known folders: the machine's and the user's
// data are one folder here, the program's data folder (platform/KnownFolders: the service's
// state folder, else the user's XDG data folder); the temporary folder is $TMPDIR or /tmp;
// kind 3, the settings, is the configuration folder (the service's, else the user's XDG
// configuration folder). Folders created here are 0700.

#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <mutex>
#include <vector>

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
    TLX_CLASS(TInformationApplication, TObjetInterfacable)
    TLX_INTERFACES(IInformationApplication)
public:
    // ADrapeau is kept and answered by GetDrapeau.
    TInformationApplication(const String& ASousRepertoire, bool ADrapeau, TypeInfoBaseTypeApplication AGenre,
                            TypeProduitVeltrane AProduit);

    template <class T>
    static ComPtr<IInformationApplication> Creer(const String& ASousRepertoire, bool ADrapeau,
                                                 TypeInfoBaseTypeApplication AGenre,
                                                 TypeProduitVeltrane AProduit) {
        T* objet = new T(ASousRepertoire, ADrapeau, AGenre, AProduit);
        ComPtr<IInformationApplication> r(objet);
        objet->Completer();
        return r;
    }

    int32_t VersionMajeureVoisine(TypeProduitVeltrane AProduit, int32_t AMajeure, int32_t APas) override;
    // The application name and a blank (none when the name is empty or with
    // TexteVersionSansNom), then the first ANombre numbers joined by ".".
    String TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AFlags) override;
    String TexteVersionProduit(const TypeVersion& AVersion, int32_t ANombre,
                               TypeInfoBaseTypeApplication AGenre, TypeProduitVeltrane AProduit,
                               uint32_t AFlags) override;
    bool GetDrapeau() override { return FDrapeau; }
    // The product's version, the year text of its major version and the application name.
    virtual void GetVersionProduit(TypeVersion& AVersion, String& AAnnee, String& ANomApplication) = 0;

    TypeInfoBaseTypeApplication GetGenreProgramme() override { return FGenreProgramme; }
    TypeVersion GetVersion() override { return FVersion; }
    String GetNomProduitCourt() override { return FNomProduitCourt; }
    String GetNomProduitLong() override { return FNomProduitLong; }
    String GetTitre() override { return FTitre; }
    String GetTexteVersion(int32_t ANombre, uint32_t AFlags) override;
    String GetNomApplication() override { return FNomApplication; }
    String GetSousRepertoire() override { return FSousRepertoire; }
    String GetAnnee() override { return FAnnee; }
    String GetCodeLangue() override { return FCodeLangue; }
    TypeProduitVeltrane GetProduit() override { return FProduit; }
    // The kind's folder, then "Veltrane", then by level the short product name, the
    // sub-folder, the first two version numbers joined by "-" and the language code; the
    // executable's folder alone for an unknown kind or when the system gives no folder.
    void GetRepertoire(int32_t AGenre, int32_t ANiveau, String& AChemin, bool ACreer) override;

    // The short and long names of a product's kind of program ("TLX", "Serveur TLX"...);
    // empty for the pairs that have none.
    static void NomsProduit(TypeProduitVeltrane AProduit, TypeInfoBaseTypeApplication AGenre,
                            String& ANomCourt, String& ANomLong);

protected:
    // Takes the version and names from GetVersionProduit (Creer calls it).
    void Completer();

    TypeInfoBaseTypeApplication FGenreProgramme;
    TypeVersion FVersion;
    String FNomProduitCourt;
    String FNomProduitLong;
    String FTitre;
    String FAnnee;
    String FNomApplication;
    String FSousRepertoire;
    String FCodeLangue;
    TypeProduitVeltrane FProduit;
    bool FDrapeau;

private:
    // The texts of the application's own version asked so far: every row of the operation log
    // records one, and all they depend on is fixed once Completer has run.
    struct TTexteVersionGarde {
        int32_t Nombre;
        uint32_t Drapeaux;
        String Texte;
    };
    std::vector<TTexteVersionGarde> FTextesVersion;
    // Exports, compactions and updates ask for texts from threads of their own.
    std::mutex FVerrouTextesVersion;
};

class TInformationApplicationCustomBrv : public TInformationApplication {
    TLX_CLASS(TInformationApplicationCustomBrv, TInformationApplication)
public:
    using TInformationApplication::TInformationApplication;

    // With the object's own names and product: the short name (the long one with
    // TexteVersionNomLong, none with TexteVersionSansNom), " - be" or " - ch" for those
    // editions, with numbers a blank and the year text of the major version, and past the
    // first number " - " and the others joined by ".". The marks product up to version 8
    // writes "VARENTA " and the numbers.
    String TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AFlags) override;
    // The same with the names of that kind of program and product.
    String TexteVersionProduit(const TypeVersion& AVersion, int32_t ANombre,
                               TypeInfoBaseTypeApplication AGenre, TypeProduitVeltrane AProduit,
                               uint32_t AFlags) override;

    // The year text of a major version of the product.
    static String TexteAnnee(TypeProduitVeltrane AProduit, int32_t AMajeure);
};

#pragma once
// The folders of the external files of a base the server loads (attached documents, letter
// templates, sent letters, web categories, the establishment's documents, import reports,
// photos, reference copies of templates, quizzes): one folder per kind under the store's root,
// which the server's start-up places under its data folder. The kinds a base's own files may
// collide on are numbered by the base's identifier (its first property identifier, when it is a
// number other than 0).
//
//   kind  folder                        kind  folder
//   1     DocJoint[/N]                  8     Rapports import[/N]
//   2     Courrier                      10    PHOTO[/N]
//   3     Courriers envoyés[/N]         11    Originaux
//   6     InternetCategorie[/N]         12    QUIZ[/N]
//   7     DocJointEtablissement[/N]
//
// Kinds 4, 5 and 9 have no folder.
//
// The window-mode programs place each kind under a root of its own instead (RepertoireRacineGenre):
// the folder that an optional category service (IRepertoiresCategories in the service locator)
// gives for the kind's category, else the executable's folder. The server keeps its one root.

#include "data/settings/I_ConfigurationFichierExterne.h"

#include <initializer_list>
#include <map>
#include <memory>

// The optional service that places the categories of external files (registered by no part of
// this system; its absence leaves every category in the executable's folder).
struct IRepertoiresCategories : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}");
    // The folder of the category; empty when the service has none for it.
    virtual String RepertoireDeCategorie(const String& ACategorie) = 0;
};

class TConfigurationFichierExterneBRV : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationFichierExterneBRV, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    TConfigurationFichierExterneBRV(TBaseXi* ABase, String ARacine);
    ~TConfigurationFichierExterneBRV() override;

    // The kinds' folders, for the base's identifier as it stands (AChemin, the base's path, is
    // not used: every base's files live under the store's root).
    void Initialiser(const String& AChemin) override;
    String GetRepertoirePrincipal() override { return FRacine; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override;

    // A kind's folder below the root for the base identifier N; empty for a kind without one.
    static String SousRepertoireGenre(uint32_t AGenre, uint32_t N);
    // The identifier that numbers the base's folders: 0 when the base has none.
    static uint32_t NumeroBase(TBaseXi* ABase);
    // A kind's folder: the root joined with its sub-folder for N; empty for a kind without one.
    static String CheminGenre(const String& ARacine, uint32_t AGenre, uint32_t N);
    // The executable's folder, where categories fall back.
    static String RepertoireRepli();
    // The category service's folder for the category, else RepertoireRepli.
    static String RepertoireCategorie(const String& ACategorie);
    // A kind's own root as the window-mode programs place it: its category's folder (1 attached
    // documents, 3 sent letters, 6 web categories, 7 the establishment's documents, 10 photos, 12
    // quizzes), the executable's folder (2 letters, 11 originals), the settings folder of the
    // application information (8 import reports); empty for a kind without folder.
    static String RepertoireRacineGenre(uint32_t AGenre);
    // The category of the photos of older bases: 0 "ELEVES", 1 "ENSEIGNANTS", 2 "PERSONNELS",
    // any other an empty text.
    static String NomCategorie(int32_t AType);
    // Creates the folders of the kinds given (those of the letters, 2 and 3, by default) for
    // the base as it stands; false when one cannot be made.
    bool CreerRepertoires(std::initializer_list<uint32_t> AGenres = {2, 3});

private:
    TBaseXi* FBase;
    String FRacine;
    std::map<uint32_t, std::unique_ptr<TInfosGenreFichierExterne>> FGenres;
};

class TInstanciateurConfigurationFichierExterneBRV : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurConfigurationFichierExterneBRV, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurConfigurationFichierExterneBRV(TBaseXi* ABase, String ARacine)
        : TInstanciateurConfigurationFichierExterne(ABase), FRacine(std::move(ARacine)) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override;

private:
    String FRacine;
};

#pragma once
// Translation of the program's texts and change of language.
//
// Every resource string (TLX_RESOURCESTRING) is read through ChargerChaineRessource once the
// loaders are redirected (HooksTraduction.h): the translation dictionary answers it by its
// identifier and module. The dictionary is built from the language module attached to the
// program, a Windows module file read as data whose "CHAINES" resource holds the translated
// texts by symbolic name, and from the DRC listings, which tie symbolic names to identifiers
// and give the untranslated texts.
//
// The language-change service chooses the language module for a locale from "Config.lng"
// beside the executable, brings it up to date over HTTP when the file names an update path,
// and switches every registered notifiable to it in two phases: all prepare (any may veto),
// then all apply.

#include "foundation/objects/ObjetInterfacable.h"
#include "platform/Resources.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TCustomTraceur;

class TTraduction : public TObject {
    TLX_CLASS(TTraduction, TObject)
public:
    String Cle;
    int32_t IdRessource = 0;
    platform::ModuleHandle Module = 0;
    String Valeur;
};

struct TypeCleParIdRessourceEtModule {
    int32_t IdRessource;
    platform::ModuleHandle Module;
    friend auto operator<=>(const TypeCleParIdRessourceEtModule&,
                            const TypeCleParIdRessourceEtModule&) = default;
};

// Changes translated texts in place (the customer's own wordings).
struct IPersonnalisationTraductions : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
    virtual void PersonnaliserTraduction(String& ATraduction) = 0;
};

struct INotifiableChangementDeLangue : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6A839580-0498-4E00-B216-1882F1485993}");
    // False vetoes the change.
    virtual bool PreparerChangementDeLangue(platform::ModuleHandle AModule) = 0;
    virtual void AppliquerChangementDeLangue(platform::ModuleHandle AModule) = 0;
};

struct IDictionnaireTraductions : virtual INotifiableChangementDeLangue {
    static constexpr TGUID IID = TGUID::Parse("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
    virtual String TraductionParCle(const String& ACle) = 0;
    virtual String TraductionParIdRessource(int32_t AIdRessource, platform::ModuleHandle AModule) = 0;
    virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) = 0;
    virtual bool ModuleDeTraductionCharge() = 0;
};

// Translations by symbolic name (whatever its case) and by identifier and module.
class TTableTraductions : public TObject {
    TLX_CLASS(TTableTraductions, TObject)
public:
    // False, nothing changed, when the name is already present.
    bool CreerTraduction(const String& ACle, int32_t AIdRessource, platform::ModuleHandle AModule,
                         const String& AValeur);
    // Identifier and module 0 take the entry out of the map by pair.
    void ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource,
                            platform::ModuleHandle AModule);
    int32_t NombreArticles() const { return int32_t(FDictParCle.size()); }
    TTraduction* ChercherTraduction(const String& ACle) const;
    TTraduction* ChercherTraduction(int32_t AIdRessource, platform::ModuleHandle AModule) const;
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation);

private:
    std::map<String, std::unique_ptr<TTraduction>> FDictParCle;
    std::map<TypeCleParIdRessourceEtModule, TTraduction*> FDictParIdRessource;
};

class TDictionnaireTraductions : public TObjetInterfacable, public virtual IDictionnaireTraductions {
    TLX_CLASS(TDictionnaireTraductions, TObjetInterfacable)
    TLX_INTERFACES(IDictionnaireTraductions, INotifiableChangementDeLangue)
public:
    // Reference-counted. Loads the table of the program's resource module (its language
    // module when one is attached), linked to the DRC listings.
    explicit TDictionnaireTraductions(const String& ANomFichierDrc);
    ~TDictionnaireTraductions() override;

    bool PreparerChangementDeLangue(platform::ModuleHandle AModule) override;
    void AppliquerChangementDeLangue(platform::ModuleHandle AModule) override;
    String TraductionParCle(const String& ACle) override;
    String TraductionParIdRessource(int32_t AIdRessource, platform::ModuleHandle AModule) override;
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) override;
    bool ModuleDeTraductionCharge() override;

    // The translations of the module's "CHAINES" resource; none when it has no such resource.
    static void ChargerChaines(platform::ModuleHandle AModule, TTableTraductions& ATable);
    // Ties the table's names to the identifiers of a DRC listing, adding the untranslated
    // text of every name without translation. Raises Exception on a name already tied.
    static void AnalyserDrc(TTableTraductions& ATable, const String& AListing,
                            platform::ModuleHandle AModule);
    // The untranslated text of the name in the listing's string table, searched from
    // APosition (0-based), which moves after it; empty when the name is not there.
    static String LireValeurDrc(const String& ANom, const String& AListing, size_t& APosition);

private:
    // The DRC file, then the "DRC" resource of each of the program's modules.
    void LierDrc(TTableTraductions& ATable);

    std::recursive_mutex FSectionCritique;
    std::unique_ptr<TTableTraductions> FTraductions;
    platform::ModuleHandle FModule = 0;
    std::unique_ptr<TTableTraductions> FTraductionsEnAttente;
    platform::ModuleHandle FModuleEnAttente = 0;
    String FNomFichierDrc;
};

class TSingletonDictionnaireTraductions : public TClasseFinalisable {
    TLX_CLASS(TSingletonDictionnaireTraductions, TClasseFinalisable)
public:
    // Built on first use, on the main thread only; empty on another thread before that, and
    // while it is being built.
    static ComPtr<IDictionnaireTraductions> GetDictionnaire();
    static void Finaliser();
};

void SetNomFichierDrc(const String& ANomFichierDrc);
// The text of a resource string: the dictionary's, or the module's own when there is no
// dictionary.
String ChargerChaineRessource(int32_t AIdRessource, platform::ModuleHandle AModule);

class TModuleDeRessources;

class TChangementDeLangue : public TObject {
    TLX_CLASS(TChangementDeLangue, TObject)
public:
    // ADossier: where "Config.lng" and the modules are, with its trailing separator; empty
    // for the executable's folder.
    explicit TChangementDeLangue(const String& ADossier = String());
    ~TChangementDeLangue() override;

    // The full name of the language module for the locale (a Windows locale identifier; 0
    // matches only "Defaut"), from the first line of "Config.lng" that gives one; empty when
    // there is no "Config.lng". Raises Exception "Fichier Config.lng incorrect" when no line
    // does (with AAvecVerifPresenceDll, a module that does not exist counts only when an
    // update path is given).
    String NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll);
    bool MenuChangementDeLangueAutorise();
    // Updates the module when an update path is given, loads it and switches the notifiables
    // to it. False, nothing changed, when it cannot be loaded or a notifiable vetoes.
    bool ChargerModuleDeRessources(const String& AFichierRessources, TCustomTraceur* ATraceur);

    String DossierExecutable() const { return FDossier; }
    String CheminMiseAJour();
    std::vector<ComPtr<INotifiableChangementDeLangue>>& ListeNotifiables() { return FListeNotifiables; }

private:
    const String& LireConfigLng();

    String FDossier;
    std::vector<ComPtr<INotifiableChangementDeLangue>> FListeNotifiables;
    String FCacheConfigLng;
    bool FConfigLngLu = false;
};

// One language-module file being loaded.
class TModuleDeRessources : public TObject {
    TLX_CLASS(TModuleDeRessources, TObject)
public:
    TModuleDeRessources(const String& ANomFichier, TCustomTraceur* ATraceur);
    // Unloads the handle not handed over.
    ~TModuleDeRessources() override;

    // Loads the file when no handle is kept (0 when it cannot be loaded). The owning caller
    // takes the handle over.
    platform::ModuleHandle Handle(bool AAppelantProprietaire);
    // Attaches the module to each of the program's modules, each owning a load of its own.
    void AttacherATousLesModules();
    // Brings the file up to date from ABaseUrl + its name, checked first against the ".md5"
    // beside it; a download that does not match that checksum leaves the file as it is.
    // Answers whether the file is current. Raises EExceptionWinhttp.
    bool MettreAJour(const String& ABaseUrl);

private:
    String FNomFichier;
    TCustomTraceur* FTraceur;
    platform::ModuleHandle FDernierHandle = 0;
};

// The program-wide service, created on first use.
TChangementDeLangue& ChangementDeLangue();
void AjouterNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
// The last one removed frees the program-wide service.
void RetirerNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
String NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll);
bool ChargerModuleDeRessources(const String& AFichierRessources, TCustomTraceur* ATraceur);
bool ChargerModulePourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur);

// Raises Exception "Installation incorrecte : impossible de charger le module de
// ressources." when no dictionary can be had or no translation module is loaded.
void VerifierModuleDeTraduction();

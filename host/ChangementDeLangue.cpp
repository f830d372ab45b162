#include "host/ChangementDeLangue.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/EntitesSgml.h"
#include "foundation/text/FluxTexte.h"
#include "foundation/text/SautsDeLigne.h"
#include "host/ClientHttp.h"
#include "host/UrlDecomposee.h"
#include "platform/FileSystem.h"
#include "platform/Lcid.h"
#include "platform/Modules.h"
#include "platform/Processus.h"

#include <cerrno>
#include <filesystem>

TLX_CLASS_IMPL(TTraduction)
TLX_CLASS_IMPL(TTableTraductions)
TLX_CLASS_IMPL(TDictionnaireTraductions)
TLX_CLASS_IMPL(TSingletonDictionnaireTraductions)
TLX_CLASS_IMPL(TChangementDeLangue)
TLX_CLASS_IMPL(TModuleDeRessources)

TLX_RESOURCESTRING(ChangementDeLangue, RS_LocaleModuleDeRessources, u"1036")

namespace {

const TEntitesXml& EntitesXml() {
    static const TEntitesXml entites;
    return entites;
}

// A text of bytes: UTF-8 or UTF-16 by its byte-order mark, else Windows-1252.
String TexteDrc(const void* AOctets, size_t ATaille) {
    TMemoryStream flux;
    if (ATaille > 0) flux.Write(AOctets, int32_t(ATaille));
    String texte;
    LireTexteDeFlux(flux, texte, TEncoding::Default());
    return texte;
}

// The whole file, others may read it but not write; empty when it cannot be read. A missing file
// is told apart first: a start without one raised and unwound for nothing.
bool LireFichier(const String& ANom, TBytes& AOctets) {
    std::error_code erreur;
    if (!std::filesystem::exists(ToUtf8(ANom), erreur)) {
        AOctets.clear();
        return false;
    }
    try {
        TFileStream flux(ANom, fmOpenRead | fmShareDenyWrite);
        AOctets.resize(size_t(flux.Size()));
        if (!AOctets.empty()) flux.ReadBuffer(AOctets.data(), int32_t(AOctets.size()));
        return true;
    } catch (const Exception&) {
        AOctets.clear();
        return false;
    }
}

bool FichierExiste(const String& ANom) {
    std::error_code erreur;
    return std::filesystem::is_regular_file(ToUtf8(ANom), erreur);
}

String NomSansDossier(const String& ANom) {
    const size_t barre = ANom.find_last_of(u"/\\");
    return barre == String::npos ? ANom : ANom.substr(barre + 1);
}

} // namespace

// ---- Translation table ----

bool TTableTraductions::CreerTraduction(const String& ACle, int32_t AIdRessource,
                                        platform::ModuleHandle AModule, const String& AValeur) {
    auto [it, cree] = FDictParCle.try_emplace(AnsiLowerCase(ACle));
    if (!cree) return false;
    it->second = std::make_unique<TTraduction>();
    TTraduction& t = *it->second;
    t.Cle = ACle;
    t.IdRessource = AIdRessource;
    t.Module = AModule;
    t.Valeur = AValeur;
    if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = &t;
    return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource,
                                           platform::ModuleHandle AModule) {
    TTraduction& t = *AArticleTraduction;
    if (t.IdRessource != 0 || t.Module != 0) {
        auto it = FDictParIdRessource.find({t.IdRessource, t.Module});
        if (it != FDictParIdRessource.end() && it->second == &t) FDictParIdRessource.erase(it);
    }
    t.IdRessource = AIdRessource;
    t.Module = AModule;
    if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = &t;
}

TTraduction* TTableTraductions::ChercherTraduction(const String& ACle) const {
    auto it = FDictParCle.find(AnsiLowerCase(ACle));
    return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource,
                                                   platform::ModuleHandle AModule) const {
    auto it = FDictParIdRessource.find({AIdRessource, AModule});
    return it == FDictParIdRessource.end() ? nullptr : it->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
    if (!APersonnalisation) return;
    for (auto& [cle, traduction] : FDictParCle)
        APersonnalisation->PersonnaliserTraduction(traduction->Valeur);
}

// ---- Dictionary ----

TDictionnaireTraductions::TDictionnaireTraductions(const String& ANomFichierDrc)
    : TObjetInterfacable(true), FNomFichierDrc(ANomFichierDrc) {
    FModule = platform::ResourceModule(0);
    FTraductions = std::make_unique<TTableTraductions>();
    ChargerChaines(FModule, *FTraductions);
    LierDrc(*FTraductions);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

void TDictionnaireTraductions::ChargerChaines(platform::ModuleHandle AModule, TTableTraductions& ATable) {
    const void* donnees;
    size_t taille;
    if (!platform::FindResource(AModule, u"RCDATA", u"CHAINES", donnees, taille)) return;
    const String texte = FromUtf8(std::string_view(static_cast<const char*>(donnees), taille));
    size_t position = 0;
    for (;;) {
        const size_t cle = texte.find(u"cle=\"", position);
        if (cle == String::npos) break;
        const size_t finNom = texte.find(u"\">", cle + 5);
        if (finNom == String::npos) break;
        const size_t finTexte = texte.find(u"</chaine>", finNom + 2);
        if (finTexte == String::npos) break;
        const String nom = DecoderEntites(texte.substr(cle + 5, finNom - cle - 5), EntitesXml(), false);
        const String valeur =
            DecoderEntites(AjusterSautsDeLigneParDefaut(texte.substr(finNom + 2, finTexte - finNom - 2)),
                           EntitesXml(), false);
        ATable.CreerTraduction(nom, 0, 0, valeur);
        position = finTexte + 9;
    }
}

String TDictionnaireTraductions::LireValeurDrc(const String& ANom, const String& AListing,
                                               size_t& APosition) {
    const String entree = u"\t" + ANom + u",\t";
    size_t p = AListing.find(entree, APosition);
    if (p == String::npos) return String();
    p += entree.size();
    if (p < AListing.size() && AListing[p] == u'L') ++p;
    if (p < AListing.size() && AListing[p] == u'"') ++p;
    String valeur;
    for (;;) {
        const size_t barre = AListing.find(u'\\', p);
        const size_t guillemet = AListing.find(u'"', p);
        if (barre == String::npos || guillemet < barre) break;
        valeur.append(AListing, p, barre - p);
        if (barre + 1 >= AListing.size()) {
            p = AListing.size();
            break;
        }
        const char16_t c = AListing[barre + 1];
        p = barre + 2;
        if (c == u'r') {
            valeur += u'\r';
        } else if (c == u'n') {
            valeur += u'\n';
        } else if (c == u'x') {
            valeur += char16_t(StrToInt(u"$" + AListing.substr(p, 4)));
            p = std::min(p + 4, AListing.size());
        } else {
            valeur += c;
        }
    }
    const size_t fin = std::min(AListing.find(u'"', p), AListing.size());
    valeur.append(AListing, p, fin - p);
    APosition = fin == AListing.size() ? fin : fin + 1;
    return AjusterSautsDeLigneParDefaut(valeur);
}

void TDictionnaireTraductions::AnalyserDrc(TTableTraductions& ATable, const String& AListing,
                                           platform::ModuleHandle AModule) {
    size_t definitions = 0, tableChaines = 0;
    for (;;) {
        const size_t define = AListing.find(u"#define ", definitions);
        if (define == String::npos) break;
        const size_t debutNom = define + 8;
        const size_t espace = AListing.find(u' ', debutNom);
        if (espace == String::npos) break;
        const String nom = AListing.substr(debutNom, espace - debutNom);
        const int32_t identifiant = StrToInt(AListing.substr(espace + 1, 5));
        definitions = espace + 7;
        if (TTraduction* t = ATable.ChercherTraduction(nom)) {
            if (t->IdRessource != 0) throw Exception(u"Chaîne de ressource dupliquée " + nom);
            ATable.ModifierTraduction(t, identifiant, AModule);
        } else {
            const String valeur = LireValeurDrc(nom, AListing, tableChaines);
            if (!valeur.empty()) ATable.CreerTraduction(nom, identifiant, AModule, valeur);
        }
    }
}

void TDictionnaireTraductions::LierDrc(TTableTraductions& ATable) {
    if (!FNomFichierDrc.empty()) {
        TBytes octets;
        LireFichier(FNomFichierDrc, octets);
        AnalyserDrc(ATable, TexteDrc(octets.data(), octets.size()), 0);
    }
    for (platform::ModuleHandle module : platform::ProgramModules()) {
        const void* donnees;
        size_t taille;
        if (platform::FindResource(module, u"RCDATA", u"DRC", donnees, taille))
            AnalyserDrc(ATable, TexteDrc(donnees, taille), module);
    }
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(platform::ModuleHandle AModule) {
    std::lock_guard garde(FSectionCritique);
    auto table = std::make_unique<TTableTraductions>();
    ChargerChaines(AModule, *table);
    if (table->NombreArticles() == 0) return false;
    LierDrc(*table);
    FTraductionsEnAttente = std::move(table);
    FModuleEnAttente = AModule;
    return true;
}

void TDictionnaireTraductions::AppliquerChangementDeLangue(platform::ModuleHandle) {
    std::lock_guard garde(FSectionCritique);
    FTraductions = std::move(FTraductionsEnAttente);
    FModule = FModuleEnAttente;
    FModuleEnAttente = 0;
}

String TDictionnaireTraductions::TraductionParCle(const String& ACle) {
    std::lock_guard garde(FSectionCritique);
    const TTraduction* t = FTraductions ? FTraductions->ChercherTraduction(ACle) : nullptr;
    return t ? t->Valeur : String();
}

String TDictionnaireTraductions::TraductionParIdRessource(int32_t AIdRessource,
                                                          platform::ModuleHandle AModule) {
    std::lock_guard garde(FSectionCritique);
    const TTraduction* t = FTraductions ? FTraductions->ChercherTraduction(AIdRessource, AModule) : nullptr;
    return t ? t->Valeur : String();
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
    std::lock_guard garde(FSectionCritique);
    if (FTraductions) FTraductions->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeTraductionCharge() {
    std::lock_guard garde(FSectionCritique);
    return FModule != 0 && !ChaineDuModule(0, 65535, 4096).empty() &&
           !TraductionParCle(u"ChangementDeLangue_RS_LocaleModuleDeRessources").empty();
}

// ---- The process's dictionary ----

namespace {

struct TEtatDictionnaire {
    std::mutex Verrou;
    ComPtr<IDictionnaireTraductions> Dictionnaire;
    bool EnConstruction = false;
    bool Finalise = false;
    String NomFichierDrc;
};

TEtatDictionnaire& EtatDictionnaire() {
    static TEtatDictionnaire etat;
    return etat;
}

} // namespace

ComPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
    auto& e = EtatDictionnaire();
    String nomDrc;
    {
        std::lock_guard garde(e.Verrou);
        if (e.Dictionnaire || e.EnConstruction || !platform::EstThreadPrincipal()) return e.Dictionnaire;
        e.EnConstruction = true;
        nomDrc = e.NomFichierDrc;
    }
    ComPtr<IDictionnaireTraductions> dictionnaire;
    try {
        dictionnaire = ComPtr<IDictionnaireTraductions>(new TDictionnaireTraductions(nomDrc));
    } catch (...) {
        std::lock_guard garde(e.Verrou);
        e.EnConstruction = false;
        throw;
    }
    bool stocke;
    {
        std::lock_guard garde(e.Verrou);
        e.EnConstruction = false;
        stocke = !e.Finalise;
        if (stocke) e.Dictionnaire = dictionnaire;
    }
    if (stocke) {
        AjouterNotifiableChangementDeLangue(dictionnaire.get());
        DeclarerFinaliseur(&TSingletonDictionnaireTraductions::Finaliser);
    }
    return dictionnaire;
}

void TSingletonDictionnaireTraductions::Finaliser() {
    auto& e = EtatDictionnaire();
    ComPtr<IDictionnaireTraductions> dictionnaire;
    {
        std::lock_guard garde(e.Verrou);
        dictionnaire = std::move(e.Dictionnaire);
        e.Finalise = true;
    }
    if (dictionnaire) RetirerNotifiableChangementDeLangue(dictionnaire.get());
}

void SetNomFichierDrc(const String& ANomFichierDrc) {
    auto& e = EtatDictionnaire();
    std::lock_guard garde(e.Verrou);
    e.NomFichierDrc = ANomFichierDrc;
}

String ChargerChaineRessource(int32_t AIdRessource, platform::ModuleHandle AModule) {
    IDictionnaireTraductions* dictionnaire;
    if (platform::EstThreadPrincipal()) {
        dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire().get();
    } else {
        // Other threads do not count references of the main thread's objects: they borrow
        // the stored dictionary, which lives until the end of the program.
        auto& e = EtatDictionnaire();
        std::lock_guard garde(e.Verrou);
        dictionnaire = e.Dictionnaire.get();
    }
    if (dictionnaire) return dictionnaire->TraductionParIdRessource(AIdRessource, AModule);
    return ChaineDuModule(AModule, AIdRessource, 4096);
}

void VerifierModuleDeTraduction() {
    ComPtr<IDictionnaireTraductions> dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
    if (!dictionnaire || !dictionnaire->ModuleDeTraductionCharge())
        throw Exception(u"Installation incorrecte : impossible de charger le module de ressources.");
}

// ---- Language modules ----

TModuleDeRessources::TModuleDeRessources(const String& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
    if (FDernierHandle != 0) platform::FreeDataModule(FDernierHandle);
}

platform::ModuleHandle TModuleDeRessources::Handle(bool AAppelantProprietaire) {
    if (FDernierHandle == 0) FDernierHandle = platform::LoadDataModule(ToUtf8(FNomFichier));
    const platform::ModuleHandle handle = FDernierHandle;
    if (AAppelantProprietaire) FDernierHandle = 0;
    return handle;
}

void TModuleDeRessources::AttacherATousLesModules() {
    for (platform::ModuleHandle module : platform::ProgramModules()) {
        const platform::ModuleHandle ancien = platform::ResourceModule(module);
        if (ancien != module) platform::FreeDataModule(ancien);
        platform::SetResourceModule(module, Handle(true));
    }
}

bool TModuleDeRessources::MettreAJour(const String& ABaseUrl) {
    TypeUrlDecomposee url;
    url.SetUrlComplete(ABaseUrl + NomSansDossier(FNomFichier));
    TClientHttp client(nullptr, url.NomServeur, url.PortIp);
    const String entete = url.AutentificationBasique();
    bool aJour = false;
    // The checksum the server gives, when it gives one.
    String empreinteServeur;
    if (FichierExiste(FNomFichier)) {
        TypeEmpreinteMD5 empreinte;
        {
            TFileStream flux(FNomFichier, fmOpenRead | fmShareDenyWrite);
            Md5DeFlux(flux, empreinte);
        }
        TRequeteHttp requete(&client, u"GET", url.ParamUrl + u".md5", url.Https);
        requete.Executer({}, entete);
        if (requete.StrStatutReponse() == u"200") {
            // A checksum file usually ends with a line break.
            empreinteServeur = Trim(TEncoding::Default()->GetString(requete.FReponse));
            aJour = SameText(empreinteServeur, DigestEnHexa(empreinte));
        }
    }
    if (!aJour) {
        TRequeteHttp requete(&client, u"GET", url.ParamUrl, url.Https);
        requete.Executer({}, entete);
        if (requete.StrStatutReponse() == u"200") {
            // A download that does not match that checksum is damaged (or not the module at
            // all): the module in place, which works, is kept.
            if (!empreinteServeur.empty()) {
                TypeEmpreinteMD5 empreinte;
                Md5DeOctets(requete.FReponse, empreinte);
                if (!SameText(empreinteServeur, DigestEnHexa(empreinte))) return false;
            }
            // Written beside it, synced, then put in its place: a failed write or a crash
            // leaves the module whole.
            if (!platform::ReplaceFileContent(ToUtf8(FNomFichier), requete.FReponse.data(),
                                              requete.FReponse.size(), 0644))
                throw EWriteError(u"Écriture impossible de " + FNomFichier + u" : " + SysErrorMessage(errno));
            aJour = true;
        }
    }
    return aJour;
}

// ---- Language change ----

TChangementDeLangue::TChangementDeLangue(const String& ADossier) : FDossier(ADossier) {
    if (FDossier.empty()) {
        const String executable = FromUtf8(platform::NomExecutable());
        FDossier = executable.substr(0, executable.rfind(u'/') + 1);
    }
}

TChangementDeLangue::~TChangementDeLangue() = default;

const String& TChangementDeLangue::LireConfigLng() {
    if (!FConfigLngLu) {
        FConfigLngLu = true;
        TBytes octets;
        if (LireFichier(FDossier + u"Config.lng", octets))
            FCacheConfigLng = TEncoding::Default()->GetString(octets);
    }
    return FCacheConfigLng;
}

String TChangementDeLangue::CheminMiseAJour() {
    const String& config = LireConfigLng();
    const String cle = u"\r\nCheminMiseAJour=";
    const size_t p = config.find(cle);
    if (p == String::npos) return String();
    const size_t debut = p + cle.size();
    const size_t fin = config.find_first_of(u"\r\n", debut);
    return config.substr(debut, fin == String::npos ? String::npos : fin - debut);
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
    return LireConfigLng().find(u"\r\nMenuChangementDeLangue=Visible") != String::npos;
}

String TChangementDeLangue::NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll) {
    const String config = LireConfigLng();
    if (config.empty()) return String();
    String langue, languePays;
    if (ALocale != 0) {
        std::string iso639, iso3166;
        if (platform::IsoNamesOfLcid(ALocale, iso639, iso3166)) {
            langue = FromAscii(iso639);
            languePays = langue + u"-" + FromAscii(iso3166);
        }
    }
    size_t debut = 0;
    while (debut <= config.size()) {
        size_t fin = config.find(u"\r\n", debut);
        if (fin == String::npos) fin = config.size();
        const String ligne = config.substr(debut, fin - debut);
        debut = fin + 2;
        const size_t egal = ligne.find(u'=');
        if (egal == String::npos) continue;
        const String cle = ligne.substr(0, egal);
        if (cle != languePays && cle != langue && cle != u"Defaut") continue;
        const String chemin = FDossier + ligne.substr(egal + 1);
        if (!AAvecVerifPresenceDll || FichierExiste(chemin) || !CheminMiseAJour().empty()) return chemin;
    }
    throw Exception(u"Fichier Config.lng incorrect");
}

bool TChangementDeLangue::ChargerModuleDeRessources(const String& AFichierRessources,
                                                    TCustomTraceur* ATraceur) {
    TModuleDeRessources module(AFichierRessources, ATraceur);
    const String miseAJour = CheminMiseAJour();
    if (!miseAJour.empty()) {
        // The module as it is serves when it cannot be brought up to date.
        try {
            module.MettreAJour(miseAJour);
        } catch (const Exception& e) {
            if (ATraceur) ATraceur->TracerChaine(e.Message());
        } catch (const std::exception&) {
        }
    }
    const platform::ModuleHandle handle = module.Handle(false);
    if (handle == 0) return false;
    // A notifiable may leave the list while it is told.
    const auto notifiables = FListeNotifiables;
    for (const auto& n : notifiables)
        if (!n->PreparerChangementDeLangue(handle)) return false;
    module.AttacherATousLesModules();
    for (const auto& n : notifiables) n->AppliquerChangementDeLangue(handle);
    return true;
}

namespace {

std::unique_ptr<TChangementDeLangue>& InstanceChangementDeLangue() {
    static std::unique_ptr<TChangementDeLangue> instance;
    return instance;
}

} // namespace

TChangementDeLangue& ChangementDeLangue() {
    auto& instance = InstanceChangementDeLangue();
    if (!instance) instance = std::make_unique<TChangementDeLangue>();
    return *instance;
}

void AjouterNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    ChangementDeLangue().ListeNotifiables().emplace_back(ANotifiable);
}

void RetirerNotifiableChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    auto& instance = InstanceChangementDeLangue();
    if (!instance) return;
    auto& liste = instance->ListeNotifiables();
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        if (it->get() == ANotifiable) {
            liste.erase(it);
            break;
        }
    }
    if (liste.empty()) instance.reset();
}

String NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll) {
    return ChangementDeLangue().NomModulePourLaLocale(ALocale, AAvecVerifPresenceDll);
}

bool ChargerModuleDeRessources(const String& AFichierRessources, TCustomTraceur* ATraceur) {
    return ChangementDeLangue().ChargerModuleDeRessources(AFichierRessources, ATraceur);
}

bool ChargerModulePourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur) {
    const String nom = NomModulePourLaLocale(ALocale, true);
    return !nom.empty() && ChargerModuleDeRessources(nom, ATraceur);
}

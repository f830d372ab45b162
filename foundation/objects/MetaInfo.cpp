#include "foundation/objects/MetaInfo.h"

#include <atomic>
#include <mutex>
#include <thread>

TLX_CLASS_IMPL(TMetaInfo)
TLX_CLASS_IMPL(TMetaInfoClasse)
TLX_CLASS_IMPL(TListeMetaInfo)
TLX_CLASS_IMPL(TSingletonMetaInfo)

// Entries -----------------------------------------------------------------------------------

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom)) {}

void TMetaInfo::GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
}

TMetaInfoClasse::TMetaInfoClasse(String ANom, TClass AClasse, ComPtr<IMetaInfoClasse> AMetaInfoParent)
    : TMetaInfo(TGUID{}, false, std::move(ANom)), FClasse(AClasse),
      FMetaInfoParent(std::move(AMetaInfoParent)) {}

// Registry ----------------------------------------------------------------------------------

namespace {

// The key of a name: its capitals. Names are class and interface names, ASCII almost always,
// and every order received looks its class up by name: those are put in capitals here
// (the same as the locale's case mapping gives them, but for Turkic locales, where the
// registry's keys are better not to depend on the locale); the others by the locale.
String CleNomMetaInfo(const String& ANom) {
    String cle(ANom);
    for (char16_t& c : cle) {
        if (c >= 0x80) return AnsiUpperCase(ANom);
        if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
    }
    return cle;
}

// Bumped by every entry added under a name and by the registry's end.
constinit std::atomic<uint64_t> g_generationNoms{0};

void ChangerNoms() {
    g_generationNoms.fetch_add(1, std::memory_order_relaxed);
}

// Whether a name is its own key: the usual case of a name read from a stream, written there
// from a class entry's name, which is in capitals; its look-up then needs no copy.
bool EstCleNomMetaInfo(const String& ANom) {
    for (const char16_t c : ANom)
        if (c >= 0x80 || (c >= u'a' && c <= u'z')) return false;
    return true;
}

} // namespace

TListeMetaInfo::TListe& TListeMetaInfo::Liste(const String& ANom) {
    return FAssocStringInterface[CleNomMetaInfo(ANom)];
}

ComPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom,
                                              const TStringDynArray& AAlias) {
    if (auto it = FAssocGuidInterface.find(AGuid); it != FAssocGuidInterface.end()) return it->second;
    ComPtr<IMetaInfo> entree(new TMetaInfo(AGuid, true, ANom));
    FAssocGuidInterface.emplace(AGuid, entree);
    Liste(ANom).push_back(entree);
    for (const String& alias : AAlias) Liste(alias).push_back(entree);
    ChangerNoms();
    return entree;
}

ComPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    if (!AClasse) return nullptr;
    // Every object written or read asks for its class's entry: found once by name, then by class.
    if (auto it = FParClasse.find(AClasse); it != FParClasse.end()) return it->second;
    String nom = CleNomMetaInfo(AClasse->Name);
    TListe& liste = Liste(nom);
    for (const ComPtr<IMetaInfo>& entree : liste)
        if (auto classe = Supports<IMetaInfoClasse>(entree); classe && classe->GetClasse() == AClasse) {
            FParClasse.emplace(AClasse, classe);
            return classe;
        }
    ComPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->Parent);
    ComPtr<IMetaInfoClasse> entree(new TMetaInfoClasse(nom, AClasse, std::move(parent)));
    Liste(nom).push_back(entree);
    ChangerNoms();
    FParClasse.emplace(AClasse, entree);
    return entree;
}

ComPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const String& ANom) {
    // A look-up adds nothing: the names looked up come from streams, anyone's to fill.
    const auto it = EstCleNomMetaInfo(ANom) ? FAssocStringInterface.find(ANom)
                                            : FAssocStringInterface.find(CleNomMetaInfo(ANom));
    return it != FAssocStringInterface.end() && it->second.size() == 1 ? it->second.front() : nullptr;
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
    auto guid = Supports<IGuidMetaInfo>(AMetaInfo);
    TGUID g;
    if (!guid) return g;
    guid->GetGuid(g);
    if (guid->GetGuidConnu()) return g;
    g = CreateGUID();
    FAssocGuidInterface.emplace(g, ComPtr<IMetaInfo>(AMetaInfo));
    guid->SetGuid(g);
    guid->SetGuidConnu(true);
    return g;
}

// The deferred lock ----------------------------------------------------------------------------

class TSectionCritique {
public:
    void Entrer() { FMutex.lock(); }
    void Sortir() { FMutex.unlock(); }

private:
    std::recursive_mutex FMutex;
};

void TypeSectionCritiqueDifferee::Entrer() {
    ++Etat;
    for (;;) {
        uint32_t etat = Etat.load();
        if (etat & Creee) break;
        // Only the thread that moves the creator count from nought to one creates: the others
        // wait without a mark of their own, so that one of them always gets through even on
        // a single core (marks taken before yielding kept every thread out for ever).
        if (!(etat & MasqueCreateurs) && Etat.compare_exchange_weak(etat, etat + UnCreateur)) {
            SectionCritique.store(new TSectionCritique);
            Etat.fetch_add(Creee);
            Etat.fetch_sub(UnCreateur);
            break;
        }
        std::this_thread::yield();
    }
    SectionCritique.load()->Entrer();
}

void TypeSectionCritiqueDifferee::Sortir() {
    SectionCritique.load()->Sortir();
    --Etat;
    uint32_t attendu = SuppressionDemandee | Creee;
    if (Etat.compare_exchange_strong(attendu, SuppressionDemandee | UnCreateur)) {
        delete SectionCritique.exchange(nullptr);
        Etat.fetch_sub(UnCreateur);
    }
}

void TypeSectionCritiqueDifferee::DemanderSuppression() {
    if (Finalise) return;
    Etat.fetch_add(SuppressionDemandee);
    Finalise = true;
}

// The singleton ------------------------------------------------------------------------------

namespace {
// Constant-initialised, so that the registry works from any static initialiser.
constinit TListeMetaInfo* g_listeMetaInfo = nullptr;
constinit TypeSectionCritiqueDifferee g_sectionCritique;
} // namespace

TListeMetaInfo& TSingletonMetaInfo::Liste() {
    if (!g_listeMetaInfo) {
        g_listeMetaInfo = new TListeMetaInfo;
        DeclarerFinaliseur(&TSingletonMetaInfo::Finaliser);
    }
    return *g_listeMetaInfo;
}

ComPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom,
                                                  const TStringDynArray& AAlias) {
    return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}

ComPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass AClasse) {
    return Liste().GetMetaInfoClasse(AClasse);
}

ComPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const String& ANom) {
    return Liste().GetMetaInfoParNom(ANom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
    return Liste().GetGuidMetaInfo(AMetaInfo);
}

uint64_t TSingletonMetaInfo::Generation() {
    return g_generationNoms.load(std::memory_order_relaxed);
}

void TSingletonMetaInfo::EntrerSectionCritique() {
    g_sectionCritique.Entrer();
}

void TSingletonMetaInfo::SortirSectionCritique() {
    g_sectionCritique.Sortir();
}

void TSingletonMetaInfo::FinaliserSectionCritique() {
    g_sectionCritique.DemanderSuppression();
}

void TSingletonMetaInfo::Finaliser() {
    EntrerSectionCritique();
    TListeMetaInfo* liste = std::exchange(g_listeMetaInfo, nullptr);
    delete liste;
    ChangerNoms();
    FinaliserSectionCritique();
    SortirSectionCritique();
}

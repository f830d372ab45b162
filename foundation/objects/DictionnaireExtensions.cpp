#include "foundation/objects/DictionnaireExtensions.h"

#include "foundation/objects/GenerationExtensions.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/Processus.h"

#include <atomic>
#include <vector>

TLX_CLASS_IMPL(TDictionnaireExtensions)
TLX_CLASS_IMPL(TSingletonDictionnaireExtensions)

namespace {
std::atomic<uint64_t> g_generationExtensions{1};
} // namespace

uint64_t GenerationExtensions() {
    return g_generationExtensions.load(std::memory_order_acquire);
}

void ChangerGenerationExtensions() {
    g_generationExtensions.fetch_add(1, std::memory_order_acq_rel);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
    ChangerGenerationExtensions();
    if (!FExtensions.try_emplace(AGuid, AExtension).second) throw EListError(rtl_messages::SGenericDuplicateItem);
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AExtension) {
    for (const TGUID& guid : AGuids) AjouterExtension(guid, AExtension);
}

ComPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
    if (!platform::EstThreadPrincipal()) return nullptr;
    auto it = FExtensions.find(AGuid);
    return it == FExtensions.end() ? nullptr : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    auto it = FExtensions.find(AGuid);
    if (it == FExtensions.end()) return;
    // Before the object is let go, which may free it.
    ChangerGenerationExtensions();
    ComPtr<IInterface> objet = std::move(it->second);
    FExtensions.erase(it);
    if (!objet) return;

    std::vector<TGUID> autres;
    for (const auto& [guid, extension] : FExtensions)
        if (extension == objet) autres.push_back(guid);
    for (const TGUID& guid : autres) FExtensions.erase(guid);

    if (OptionsLibrairies.Extensions.VerifierComptageReference) {
        // Fails here, rather than later and elsewhere, when the object is already gone.
        objet->_AddRef();
        objet->_Release();
    }
}

void TDictionnaireExtensions::ViderExtensions() {
    ChangerGenerationExtensions();
    // Released after the map is emptied, so that an object released meanwhile finds it
    // in a consistent state.
    auto extensions = std::move(FExtensions);
    FExtensions.clear();
}

String TDictionnaireExtensions::FormatterExtensions() const {
    String texte;
    for (const auto& [guid, extension] : FExtensions) {
        if (!texte.empty()) texte += u", ";
        TObject* objet = ObjetDe(extension.get());
        texte += u'"';
        if (objet) texte += objet->ClassName();
        texte += u'"';
    }
    return texte;
}

// TSingletonDictionnaireExtensions ----------------------------------------------------------

namespace {
TDictionnaireExtensions* g_dictionnaire = nullptr;
} // namespace

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Instance() {
    if (!g_dictionnaire) {
        g_dictionnaire = new TDictionnaireExtensions();
        DeclarerFinaliseur(&TSingletonDictionnaireExtensions::Finaliser);
    }
    return *g_dictionnaire;
}

void TSingletonDictionnaireExtensions::Finaliser() {
    ChangerGenerationExtensions();
    delete std::exchange(g_dictionnaire, nullptr);
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
    Instance().AjouterExtension(AGuid, AExtension);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids,
                                                        IInterface* AExtension) {
    Instance().AjouterExtension(AGuids, AExtension);
}

ComPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
    // Checked before the locator is reached, which another thread must not create.
    if (!platform::EstThreadPrincipal()) return nullptr;
    return Instance().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    Instance().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() {
    Instance().ViderExtensions();
}

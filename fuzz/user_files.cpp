// A child's own files as the model reads them at boot and on a change of user:
// "userData0.plist", "QoSettings0.plist" and "clusters-user.txt" (NUL between the
// parts), over the word list and defaults of the source asset tree. A cluster
// list saved with its last cluster deleted reads back as saved.
#include "FuzzSupport.h"
#include "model/ClusterListFile.h"
#include "model/VoModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzz::scratch();
    static VoModel* model = [] {
        VoModel::shared()->bootstrapInit();
        return VoModel::shared();
    }();
    const auto part = fuzz::parts(data, size, 3);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.writeStringToFile(part[0], dir + "userData0.plist");
    files.writeStringToFile(part[1], dir + "QoSettings0.plist");
    files.writeStringToFile(part[2], dir + "clusters-user.txt");
    model->initModelSettings();
    model->initQoUserSettings();
    model->incrementSessionNumber();
    model->loadWordListClusters();
    model->createPhonicsAndLettersGroups();
    eng::AutoreleasePool::main().drain();
    for (int kind : {ClusterListFile::kStarting, ClusterListFile::kEnding, ClusterListFile::kContaining}) {
        ClusterListFile::Clusters shown = ClusterListFile::read(kind);
        if (shown.empty()) continue;
        shown.pop_back();  // as a parent deletes it in the editor
        if (ClusterListFile::write(kind, shown))
            fuzz::require(ClusterListFile::read(kind) == shown, "a cluster list reads back as the editor saved it");
    }
    return 0;
}

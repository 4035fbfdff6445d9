/*
 * Decodes H.264 pictures with FFmpeg's libraries and scales the latest to the size asked for.
 * configure opens the decoder and must succeed before decode, which feeds it one packet and keeps
 * only the newest picture that comes out. takePicture then hands that picture over once, in memory
 * borrowed from a pool. configure and decode return an error text, empty on success.
 */
#include "platform/video/H264Codec.h"

#include "platform/device/SharedLibrary.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace orvane::platform {

namespace {

constexpr int maxPixels = 4096 * 2304;

/// Opened by the first decoder, on its own thread.
struct Libraries {
    SharedLibrary avutil{"avutil", LIBAVUTIL_VERSION_MAJOR};
    SharedLibrary avcodec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
    SharedLibrary swscale{"swscale", LIBSWSCALE_VERSION_MAJOR};

    ORVANE_LATE(avutil, av_buffer_pool_get);
    ORVANE_LATE(avutil, av_buffer_pool_init);
    ORVANE_LATE(avutil, av_buffer_pool_uninit);
    ORVANE_LATE(avutil, av_buffer_unref);
    ORVANE_LATE(avutil, av_frame_alloc);
    ORVANE_LATE(avutil, av_frame_free);
    ORVANE_LATE(avutil, av_log_set_level);
    ORVANE_LATE(avutil, av_mallocz);
    ORVANE_LATE(avutil, av_strerror);
    ORVANE_LATE(avcodec, av_new_packet);
    ORVANE_LATE(avcodec, av_packet_alloc);
    ORVANE_LATE(avcodec, av_packet_free);
    ORVANE_LATE(avcodec, avcodec_alloc_context3);
    ORVANE_LATE(avcodec, avcodec_find_decoder);
    ORVANE_LATE(avcodec, avcodec_free_context);
    ORVANE_LATE(avcodec, avcodec_open2);
    ORVANE_LATE(avcodec, avcodec_receive_frame);
    ORVANE_LATE(avcodec, avcodec_send_packet);
    ORVANE_LATE(swscale, sws_freeContext);
    ORVANE_LATE(swscale, sws_getCachedContext);
    ORVANE_LATE(swscale, sws_scale);
};

const Libraries& av() {
    static const Libraries libraries;
    return libraries;
}

QString errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // Zero or more means success and leaves the text empty.
    if (code < 0)
        av().av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

void H264Codec::Free::operator()(AVBufferPool* pool) const {
    av().av_buffer_pool_uninit(&pool);
}

void H264Codec::Free::operator()(AVCodecContext* context) const {
    av().avcodec_free_context(&context);
}

void H264Codec::Free::operator()(AVFrame* frame) const {
    av().av_frame_free(&frame);
}

void H264Codec::Free::operator()(AVPacket* packet) const {
    av().av_packet_free(&packet);
}

void H264Codec::Free::operator()(SwsContext* scaler) const {
    av().sws_freeContext(scaler);
}

H264Codec::H264Codec() {
    av().av_log_set_level(AV_LOG_QUIET);
}

QString H264Codec::configure(const QByteArray& record) {
    // Servers repeat the record on every play; starting afresh would lose the pictures in between.
    if (context && record == configuration)
        return {};
    configuration = record;

    const AVCodec* codec = av().avcodec_find_decoder(AV_CODEC_ID_H264);
    context.reset(av().avcodec_alloc_context3(codec));
    context->max_pixels = maxPixels;
    // The context owns this memory and frees it with FFmpeg's allocator, so it must come from
    // there. The zeroed padding is needed because the decoder may read past the end.
    context->extradata = static_cast<uint8_t*>(av().av_mallocz(record.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    context->extradata_size = int(record.size());
    std::memcpy(context->extradata, record.constData(), record.size());

    const int result = av().avcodec_open2(context.get(), codec, nullptr);
    // Without a context, decode reports an error, and the same record is tried again rather than
    // skipped as known.
    if (result < 0)
        context.reset();
    return errorText(result);
}

QString H264Codec::decode(const QByteArray& units) {
    if (!context)
        return "A picture came without a configuration";
    const Owned<AVPacket> packet(av().av_packet_alloc());
    // This also allocates the padding past the data that the decoder needs, which a QByteArray
    // does not promise.
    if (const int result = av().av_new_packet(packet.get(), int(units.size())); result < 0)
        return errorText(result);
    std::memcpy(packet->data, units.constData(), units.size());

    const int result = av().avcodec_send_packet(context.get(), packet.get());
    // One packet may yield no picture or several. Each one replaces newest, and an empty frame
    // takes its place for the next round; when none comes, the earlier picture stays.
    for (Owned<AVFrame> frame(av().av_frame_alloc());
         av().avcodec_receive_frame(context.get(), frame.get()) == 0;)
        newest = std::exchange(frame, Owned<AVFrame>(av().av_frame_alloc()));
    return errorText(result);
}

QImage H264Codec::takePicture(QSize size) {
    // Moved out, so a second call without a new picture gives a null image.
    const Owned<AVFrame> source = std::move(newest);
    if (!source)
        return {};
    // The call returns the old scaler if sizes and formats are unchanged, or else frees it and
    // makes another, so the pointer must give up ownership first.
    scaler.reset(av().sws_getCachedContext(scaler.release(), source->width, source->height,
                                           AVPixelFormat(source->format), size.width(), size.height(),
                                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));

    QImage picture = blankPicture(size);
    if (!scaler || picture.isNull())
        return {};
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {picture.bits()};
    const int strides[AV_NUM_DATA_POINTERS] = {int(picture.bytesPerLine())};
    av().sws_scale(scaler.get(), source->data, source->linesize, 0, source->height, planes, strides);
    return picture;
}

/// Its memory goes back to a pool: fresh memory for each picture would cost more than decoding it.
QImage H264Codec::blankPicture(QSize size) {
    // libswscale writes whole vectors, also at the end of a row.
    constexpr int vectorBytes = 64;
    // A picture 100 wide takes 400 bytes a row, rounded up to 448; 50 rows make 22400, and 64 more
    // for the last vector give 22464.
    const qsizetype stride = FFALIGN(size.width() * 4, vectorBytes);
    const qsizetype bytes = stride * size.height() + vectorBytes;
    if (bytes > pictureBytes) {
        // With room to grow, for a picture that is being zoomed.
        pictureBytes = bytes * 2;
        // Pictures still held from the old pool stay valid: FFmpeg frees a pool only when its last
        // buffer has come back.
        pictures.reset(av().av_buffer_pool_init(pictureBytes, nullptr));
    }
    AVBufferRef* buffer = av().av_buffer_pool_get(pictures.get());
    if (!buffer)
        return {};
    const auto giveBack = [](void* held) {
        auto* reference = static_cast<AVBufferRef*>(held);
        av().av_buffer_unref(&reference);
    };
    // The image holds the buffer's reference, and giveBack runs when the last copy of the image
    // goes, which may be after the codec has gone.
    return QImage(buffer->data, size.width(), size.height(), stride, QImage::Format_RGB32, giveBack, buffer);
}

} // namespace orvane::platform
